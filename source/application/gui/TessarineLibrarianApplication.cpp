#include "application/gui/TessarineLibrarianApplication.h"

#include "data/ApplicationUndoManager.h"
#include "data/DataCenter.h"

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
    return false;
}

void tessarineLibrarianApplication::initialise (const juce::String&)
{
    // The operating system asks a session's programs to end with SIGTERM; it
    // takes the same road as a quit request.
    terminationWatcher = std::make_unique<application::TerminationSignalWatcher> ([this] { systemRequestedQuit(); });

    x48061_data::DataCenter::getInstance();
    application::ApplicationUndoManager::getInstance().applyApplicationLimits();
    x48061_data::DataCenter::getInstance().getLibrary().initialise();
}

void tessarineLibrarianApplication::shutdown()
{
    terminationWatcher.reset();
}

void tessarineLibrarianApplication::anotherInstanceStarted (const juce::String&)
{
}

void tessarineLibrarianApplication::systemRequestedQuit()
{
    quit();
}
