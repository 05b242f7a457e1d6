#pragma once

#include "application/ApplicationStartupProcess.h"
#include "midi/sysex/DeviceIdentifiers.h"

namespace x48061_application
{
/** Everything between the start of the process and the first idle moment of
    the message loop, in its fixed order: language, fonts, preferences, the
    shared objects, the first library, the question about a recovery copy,
    the main window, the command line, the preset window and the arming of
    start-up completion. */
class ApplicationStartupSequence
{
public:
    /** The model identifier of the tessarine in device inquiry replies. */
    static constexpr int tessarineModelId = midi::DeviceIdentifiers::tessarineModelId;

    static void run (ApplicationStartupProcess& startup, const juce::String& commandLine);

private:
    static void chooseLanguageAndFonts();
    static void startModel (ApplicationStartupProcess& startup);
    static void createSharedObjects (ApplicationHooks& hooks);
};
} // namespace x48061_application
