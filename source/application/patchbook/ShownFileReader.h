#pragma once

#include "application/patchbook/ShownFileRecords.h"
#include "file/zip/EntryChecksums.h"

namespace x48061_application
{
/** Reads any file the system reads (library, program, preset and installed
    preset, tuning and sibling tuning, tone-drafter) with the reader of its
    kind, chosen by the file's extension as the command line chooses it. */
class ShownFileReader
{
public:
    /** The kind ("library" ...) of a file by its extension; empty when the
        extension is not one the system reads. */
    static juce::String getKind (const juce::File& file);

    /** A read result code; the records are filled only on 0. The file's kind
        must be known (see getKind). */
    static int read (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);

private:
    static int readLibrary (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);
    static int readToneDrafter (const juce::File& file, ShownFileRecords& records);
    static int readProgram (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);
    static int readPreset (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);
    static int readTuneScale (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);
    static int readTuneOct (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);

    template <typename Reader, typename Record>
    static int readTuning (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums, const char* kind, std::vector<Record>& target);

    /** The tuning readers keep only the blocks (tuning information stays with
        the slot it is loaded into); the information written in the file is
        taken from the archive itself. */
    static void takeTuningInformation (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums);
};
} // namespace x48061_application
