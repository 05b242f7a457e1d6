#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace x48061_file
{
/** Writes a Scala text file: the first line names the file, then come the
    pieces added, each line ended by CR LF. The whole text is built in memory
    and replaces the target in one step, so a failed write never loses the file
    that was there. */
class TextScalaFileWriter
{
public:
    /** A named piece of the file: a few lines that belong together. */
    struct DataEntry
    {
        juce::String name;
        juce::StringArray lines;
    };

    /** Where a piece lies in the file. */
    struct FileInformation
    {
        juce::String entryName;
        int firstLine = 0;
        int numLines = 0;
    };

    void addEntry (DataEntry entry);
    const std::vector<FileInformation>& getFileInformation() const noexcept { return information; }

    /** The first line ("! " and the file's name) and the pieces, as written. */
    juce::String buildText (const juce::File& target) const;

    /** A write result code: 1 when the target is a read-only file, 2 when the
        file cannot be created, 3 when the data cannot be written. */
    int writeToFile (const juce::File& target) const;

    /** A number with six decimals and always a period, whatever the locale. */
    static juce::String formatDecimal (double value);

private:
    std::vector<DataEntry> entries;
    std::vector<FileInformation> information;
    int numLines = 1;
};
} // namespace x48061_file
