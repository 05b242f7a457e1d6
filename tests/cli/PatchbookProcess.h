#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace test
{
/** Runs the real "patchbook" executable as a child process in a folder of
    its own: its home (and so its preferences and preset folder) and its
    runtime folder (port locks) are in that folder, its language English, its standard input empty; standard output
    and standard error are collected apart. Runs may overlap (from several
    threads), each with output files of its own. */
class PatchbookProcess
{
public:
    struct Result
    {
        int exitCode = -1;
        juce::String out;
        juce::String err;
    };

    explicit PatchbookProcess (juce::File workingFolder);

    Result run (const juce::StringArray& arguments) const;

    /** Runs it with arguments as raw bytes (file names that are not UTF-8). */
    Result runBytes (const std::vector<std::string>& arguments) const;

    /** Runs it and sends it SIGINT (Ctrl+C) after the given time. */
    Result runInterrupted (const juce::StringArray& arguments, int interruptAfterMs) const;

    const juce::File& getHome() const noexcept { return home; }
    /** What the child sees as $XDG_RUNTIME_DIR. */
    const juce::File& getRuntimeFolder() const noexcept { return runtime; }

private:
    Result runAndWait (const std::vector<std::string>& arguments, int interruptAfterMs) const;
    static std::vector<std::string> toBytes (const juce::StringArray& arguments);

    juce::File folder;
    juce::File home;
    juce::File runtime;
};
} // namespace test
