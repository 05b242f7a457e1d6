/*
 * Answers text-only requests and a missing display with plain exit codes, and only then hands the
 * process to JUCE, which builds the application object through the factory set here.
 */
#include "application/DesktopCommandLineText.h"
#include "application/gui/DisplayConnection.h"
#include "application/gui/TessarineLibrarianApplication.h"

#include <iostream>

// Defines the factory juce_CreateApplication without a main function, so the main below can run
// its own checks first.
JUCE_CREATE_APPLICATION_DEFINE (tessarineLibrarianApplication)

int main (int argc, char* argv[])
{
    // Answered before the window library starts, so they work without a display.
    if (const auto text = x48061_application::DesktopCommandLineText::find (juce::StringArray (argv + 1, argc - 1)))
    {
        std::cout << *text << std::endl;
        return 0;
    }

    if (! x48061_application::DisplayConnection::canOpen())
    {
        std::cerr << x48061_application::DesktopCommandLineText::noDisplayMessage << std::endl;
        return 1;
    }

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
