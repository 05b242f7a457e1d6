#pragma once

#include "application/patchbook/PatchbookArguments.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

namespace x48061_application
{
/** The way to the synthesizer that a command chose: the virtual synthesizer
    (--virtual...), the ports named by --in and --out, or the automatic search
    on every port. Lives for the whole command; a virtual synthesizer with a
    memory file keeps what was written to it when the command ends. */
class PatchbookSynthesizerConnection
{
public:
    /** Sets the chosen way up; with the automatic search, runs the search and
        waits for its end. Returns the exit status (0, or 2 for bad options). */
    int open (const PatchbookArguments& arguments);

    /** Only the virtual synthesizer, if asked for; the ports stay untouched. */
    int openVirtualSynthesizer (const PatchbookArguments& arguments);

    /** Saves the virtual synthesizer's memory; the exit status. */
    int close();

    /** Runs the device search and waits for its end. */
    static void runScan();

private:
    x48061_midi::VirtualSynthesizerSession session;
};
} // namespace x48061_application
