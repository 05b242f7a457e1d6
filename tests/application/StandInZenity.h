#pragma once

#include "ScopedEnvironment.h"

#include <juce_core/juce_core.h>

#include <sys/stat.h>

#include <optional>

namespace test
{
/** A stand-in "zenity" first on the PATH while it lives, in a folder of its
    own: JUCE's file chooser runs it as it runs the real one. It keeps the
    arguments it was given and answers with the path prepared for it, on one
    line as zenity prints it, or exits with status 1 and prints nothing, as
    zenity does when the user cancels. */
class StandInZenity
{
public:
    explicit StandInZenity (const juce::File& folderToUse)
        : folder (folderToUse)
    {
        const auto script = folder.getChildFile ("zenity");
        const auto text = "#!/bin/sh\n"
                          "printf '%s\\n' \"$@\" > " + arguments().getFullPathName().quoted ('\'') + "\n"
                          "[ -s " + answer().getFullPathName().quoted ('\'') + " ] || exit 1\n"
                          "cat " + answer().getFullPathName().quoted ('\'') + "\n";

        ready = folder.createDirectory()
                && script.replaceWithText (text, false, false, "\n")
                && ::chmod (script.getFullPathName().toRawUTF8(), 0755) == 0;

        environment.set ("PATH", (folder.getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {})).toStdString());

        // A KDE session would be given kdialog instead.
        environment.clear ("KDE_FULL_SESSION");
    }

    bool isReady() const noexcept { return ready; }

    /** What the next dialog answers: a path, or Cancel. */
    bool willAnswer (const std::optional<juce::File>& file) const
    {
        arguments().deleteFile();
        return answer().replaceWithText (file.has_value() ? file->getFullPathName() + "\n" : juce::String(), false, false, "\n");
    }

    /** Whether a dialog has run since the last answer was prepared. */
    bool hasRun() const { return arguments().existsAsFile(); }

    /** The arguments of the last run, one an element. */
    juce::StringArray lastArguments() const { return juce::StringArray::fromLines (arguments().loadFileAsString().trimEnd()); }

private:
    juce::File answer() const { return folder.getChildFile ("answer"); }
    juce::File arguments() const { return folder.getChildFile ("arguments"); }

    juce::File folder;
    ScopedEnvironment environment;
    bool ready = false;
};
} // namespace test
