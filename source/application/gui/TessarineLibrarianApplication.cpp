#include "application/gui/TessarineLibrarianApplication.h"

#include "application/ApplicationQuitFlow.h"
#include "application/CommandLineProcessor.h"
#include "application/gui/ApplicationStartupSequence.h"

#include <iostream>

namespace
{
/** The subsystems outside the shell plug into start-up, the command line,
    quitting and shutdown here. */
x48061_application::ApplicationHooks makeApplicationHooks()
{
    return {};
}
} // namespace

tessarineLibrarianApplication::tessarineLibrarianApplication()
    : startup (makeApplicationHooks())
{
}

const juce::String tessarineLibrarianApplication::getApplicationName()
{
    return "tessarine Patchbook";
}

const juce::String tessarineLibrarianApplication::getApplicationVersion()
{
    return "1.2.0";
}

bool tessarineLibrarianApplication::moreThanOneInstanceAllowed()
{
    // JUCE's own lock on Linux is one file in /var/tmp shared by all users, and
    // it cannot hand the command line over; the instance channel does both,
    // per user. Elsewhere JUCE keeps one instance and forwards command lines.
   #if JUCE_LINUX
    return true;
   #else
    return false;
   #endif
}

void tessarineLibrarianApplication::initialise (const juce::String& commandLine)
{
   #if JUCE_LINUX
    instanceChannel = std::make_unique<application::SingleInstanceChannel> (application::SingleInstanceChannel::getDefaultFolder());

    const auto role = instanceChannel->claim (getCommandLineForRunningInstance(),
                                              [this] (const juce::String& other) { anotherInstanceStarted (other); });

    if (role == application::SingleInstanceChannel::Role::handedOver)
    {
        instanceChannel.reset();
        quit();
        return;
    }

    if (role == application::SingleInstanceChannel::Role::unavailable)
        std::cerr << "Another instance could not be reached, or the instance folder "
                  << application::SingleInstanceChannel::getDefaultFolder().getFullPathName()
                  << " is not private; running on its own." << std::endl;
   #endif

    // The operating system asks a session's programs to end with SIGTERM; it
    // takes the same road as a quit request.
    terminationWatcher = std::make_unique<application::TerminationSignalWatcher> ([this] { systemRequestedQuit(); });

    x48061_application::ApplicationStartupSequence::run (startup, commandLine);
}

void tessarineLibrarianApplication::shutdown()
{
    terminationWatcher.reset();
    instanceChannel.reset();

    if (const auto& deleteMainWindow = startup.getHooks().deleteMainWindow)
        deleteMainWindow();
}

void tessarineLibrarianApplication::anotherInstanceStarted (const juce::String& commandLine)
{
    x48061_application::CommandLineProcessor (startup).process (commandLine);
}

void tessarineLibrarianApplication::systemRequestedQuit()
{
    if (x48061_application::ApplicationQuitFlow::mayQuit (startup.getHooks(), true))
        quit();
}

juce::String tessarineLibrarianApplication::getCommandLineForRunningInstance() const
{
    juce::StringArray arguments;

    for (auto argument : getCommandLineParameterArray())
    {
        if (! argument.startsWith ("-") && ! juce::File::isAbsolutePath (argument))
            argument = juce::File::getCurrentWorkingDirectory().getChildFile (argument).getFullPathName();

        arguments.add (argument.containsChar (' ') ? argument.quoted() : argument);
    }

    return arguments.joinIntoString (" ");
}
