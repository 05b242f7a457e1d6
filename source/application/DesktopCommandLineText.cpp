/*
 * Picks the text that answers --help or --version and returns it without printing anything; an
 * empty result means that neither was asked for.
 */
#include "application/DesktopCommandLineText.h"

#include "midi/virtualsynth/VirtualSynthesizerOptions.h"

namespace x48061_application
{
std::optional<juce::String> DesktopCommandLineText::find (const juce::StringArray& arguments)
{
    // The order of the arguments decides: "--version --help" gives the version text. Only an exact
    // match counts, so "--helpful" is passed over.
    for (const auto& argument : arguments)
    {
        if (argument == "--help")
            return getUsageText();

        if (argument == "--version")
            return getVersionText();
    }

    return std::nullopt;
}

juce::String DesktopCommandLineText::getVersionText()
{
    return juce::String ("tessarine Patchbook ") + JUCE_APPLICATION_VERSION_STRING;
}

juce::String DesktopCommandLineText::getUsageText()
{
    juce::StringArray lines;
    lines.add ("Usage: tessarine-patchbook [FILE] [--virtual[=FILE]] [VIRTUAL OPTIONS]");
    lines.add ("The desktop librarian of the tessarine, " + getVersionText() + ".");
    lines.add ({});
    lines.add ("  FILE                         a library (.tsrnlib) to open, a program (.tsrnprog) to load into");
    lines.add ("                               the selected program, or a preset pack (.tsrnpreset) to install");
    // These lines come from the option class itself, so the usage text follows whatever it
    // reports.
    lines.addArray (x48061_midi::VirtualSynthesizerOptions::getHelpLines());
    lines.add ({});
    lines.add ("  --help                       this text");
    lines.add ("  --version                    the version");
    lines.add ({});
    lines.add ("Only one instance runs per user: a later start hands its file to the running one.");
    lines.add ("The application needs an X display; the command-line librarian patchbook works without one.");
    // Line breaks go between the lines only, so the text ends without one.
    return lines.joinIntoString ("\n");
}
} // namespace x48061_application
