#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_application
{
/** What the desktop application prints instead of starting when its command
    line asks for --help or --version: no window, so no display is needed. */
class DesktopCommandLineText
{
public:
    /** The text for the first of --help and --version among the arguments;
        nothing when neither is there. */
    static std::optional<juce::String> find (const juce::StringArray& arguments);

    static juce::String getVersionText();
    static juce::String getUsageText();

    /** Printed on the standard error when no X display can be opened. */
    static constexpr const char* noDisplayMessage
        = "tessarine-patchbook: cannot open the X display. The command-line librarian patchbook works without one.";

private:
    DesktopCommandLineText() = delete;
};
} // namespace x48061_application
