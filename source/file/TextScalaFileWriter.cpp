/*
 * Gathers entries of text lines and writes them as one UTF-8 file with CR LF line ends, headed by
 * a "!" line with the target's name. The text first goes to a temporary file, which takes the
 * target's place only when it is complete. A failed write therefore does not touch the existing
 * file.
 */
#include "file/TextScalaFileWriter.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <utility>

namespace x48061_file
{
namespace
{
/** A file that the user marked read-only is never replaced, even by a user
    whom the system would let write it. */
bool isProtected (const juce::File& target)
{
    if (! target.existsAsFile())
        return false;

    using std::filesystem::perms;
    std::error_code error;
    const auto permissions = std::filesystem::status (target.getFullPathName().toStdString(), error).permissions();
    const auto anyWrite = perms::owner_write | perms::group_write | perms::others_write;

    // Permissions that cannot be read count as protected.
    return error || (permissions & anyWrite) == perms::none || ! target.hasWriteAccess();
}
} // namespace

void TextScalaFileWriter::addEntry (DataEntry entry)
{
    // Records where the entry starts, without counting the title line: entries of 3 and 2 lines
    // start at 0 and 3. This has to precede the move, which takes the lines away.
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
    if (target.isDirectory() || isProtected (target))
        return writeErrorDeleteFile;

    const auto text = buildText (target);
    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    {
        // The enclosing block closes the stream before the file is moved.
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk())
            return writeErrorOpenFile;

        if (! stream.write (text.toRawUTF8(), text.getNumBytesAsUTF8()))
            return writeErrorWriteData;

        // Written data may still be buffered, so a full disk may only show up here.
        stream.flush();

        if (stream.getStatus().failed())
            return writeErrorWriteData;
    }

    // The temporary file is deleted when it could not take the target's place.
    return temporary.overwriteTargetFileWithTemporary() ? writeErrorNoError : writeErrorDeleteFile;
}

juce::String TextScalaFileWriter::formatDecimal (double value)
{
    // std::to_chars ignores the locale, so the separator is a point: 1.5 becomes "1.500000".
    std::array<char, 64> buffer {};
    const auto result = std::to_chars (buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    return juce::String (buffer.data(), (size_t) (result.ptr - buffer.data()));
}
} // namespace x48061_file
