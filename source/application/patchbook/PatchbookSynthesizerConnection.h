#pragma once

#include "application/patchbook/PatchbookArguments.h"
#include "file/io/FileLock.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

#include <memory>

namespace x48061_application
{
/** The way to the synthesizer that a command chose: the virtual synthesizer
    (--virtual...), the ports named by --in and --out, or the automatic search
    on every port. Lives for the whole command; a virtual synthesizer with a
    memory file keeps what was written to it when the command ends, and holds
    the file's lock from loading to saving, so that a second program using
    the same memory file is refused instead of losing what the first wrote. */
class PatchbookSynthesizerConnection
{
public:
    enum class Search
    {
        now,  ///< with the automatic search, run it and wait for its end
        later ///< the caller runs it
    };

    /** Sets the chosen way up. Returns the exit status (0, 2 for bad options,
        3 when the memory file is in use). */
    int open (const PatchbookArguments& arguments, Search search = Search::now);

    /** Only the virtual synthesizer, if asked for; the ports stay untouched. */
    int openVirtualSynthesizer (const PatchbookArguments& arguments);

    /** Saves the virtual synthesizer's memory; the exit status. */
    int close();

    /** Runs the device search and waits for its end. */
    static void runScan();

    /** Why an automatic search finds nothing: "no answer to the device
        search within 1.5 s". */
    static juce::String getSearchFailureText();

    /** Whether the automatic search ran and found nothing. */
    static bool didSearchFail();

private:
    // Declared first: released only after the session saved the memory.
    std::unique_ptr<file::FileLock> memoryLock;
    x48061_midi::VirtualSynthesizerSession session;
};
} // namespace x48061_application
