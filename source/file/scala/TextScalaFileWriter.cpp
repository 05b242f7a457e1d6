/*
 * Keeps each added piece as lines to write and as a record of where they will lie, in the order of
 * the addEntry calls.
 */
#include "file/scala/TextScalaFileWriter.h"

#include "file/io/FileReplacer.h"

#include <array>
#include <charconv>
#include <utility>

namespace x48061_file
{
void TextScalaFileWriter::addEntry (DataEntry entry)
{
    information.push_back ({ entry.name, numLines, entry.lines.size() });
    numLines += entry.lines.size();
    entries.push_back (std::move (entry));
}

juce::String TextScalaFileWriter::buildText (const juce::File& target) const
{
    static const juce::String lineEnd ("\r\n");
    juce::String text = "! " + target.getFileName() + lineEnd;

    for (const auto& entry : entries)
        for (const auto& line : entry.lines)
            text << line << lineEnd;

    return text;
}

int TextScalaFileWriter::writeToFile (const juce::File& target) const
{
    const auto text = buildText (target);
    return FileReplacer::replace (target, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

juce::String TextScalaFileWriter::formatDecimal (double value)
{
    std::array<char, 64> buffer {};
    const auto result = std::to_chars (buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    return juce::String (buffer.data(), (size_t) (result.ptr - buffer.data()));
}
} // namespace x48061_file
