#pragma once

#include "application/patchbook/PatchbookArguments.h"
#include "file/zip/EntryChecksums.h"

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** The library file a command works on: read into the data center's library
    as the Open command reads it, and written back as Save writes it (through
    a temporary file, so a failed write never loses the old file). Both report
    failures and return the exit status. */
class PatchbookLibraryFile
{
public:
    static int open (const juce::File& file, file::EntryChecksums checksums);

    /** --ignore-checksums reads archives whose entries fail their CRC-32. */
    static file::EntryChecksums checksumsOf (const PatchbookArguments& arguments);
    static constexpr const char* ignoreChecksumsOption = "ignore-checksums";
    static int save (const juce::File& file);
};
} // namespace x48061_application
