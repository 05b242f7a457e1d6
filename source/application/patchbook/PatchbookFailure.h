#pragma once

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** Reports a failed command on standard error in the system's own words and
    gives the exit status that tells the failure. */
class PatchbookFailure
{
public:
    /** Wrong use of the command line: the reason and a hint; status 2. */
    static int usage (const juce::String& reason);

    /** The localised message of a read result code; status 30 + code. */
    static int read (int code);

    /** A failed read of the given file: when the file does not exist or cannot
        be read, says so, naming it, with status 31 (the code of a file that
        cannot be opened); otherwise as read (code). */
    static int read (int code, const juce::File& file);

    /** The localised message of a write result code; status 70 + code. */
    static int write (int code);

    /** A message and an optional detail line of a communication failure,
        then the lines that say which record failed and what state things are
        in, if any; status 10 + code. */
    static int communication (int code, const juce::String& message, const juce::String& detail,
                              const juce::String& record = {});

    /** The memory file of --virtual=FILE is used by another process; status 3. */
    static int fileInUse (const juce::File& file);
    /** Another program talks to the synthesizer on the same ports; message says so. */
    static int portsInUse (const juce::String& message);
};
} // namespace x48061_application
