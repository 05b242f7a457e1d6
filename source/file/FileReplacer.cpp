/*
 * Writes the bytes to a temporary file, then moves that file over the target. The target is
 * checked before anything is created, and each failing step returns its own result code while the
 * target still has its old contents. Streams come from openStream, which asks the shared opener
 * first, if one is set.
 */
#include "file/FileReplacer.h"

#include "file/FileResultCodes.h"

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
 #include <sys/stat.h>
#endif

namespace x48061_file
{
FileReplacer::ScopedStreamOpener::ScopedStreamOpener (StreamOpener opener) : previous (streamOpener())
{
    // The earlier opener was saved in the initialiser list, so nested scopes restore each other's
    // opener when they end in reverse order.
    streamOpener() = std::move (opener);
}

FileReplacer::ScopedStreamOpener::~ScopedStreamOpener()
{
    streamOpener() = std::move (previous);
}

FileReplacer::StreamOpener& FileReplacer::streamOpener()
{
    static StreamOpener opener;
    return opener;
}

bool FileReplacer::isReadOnly (const juce::File& file)
{
   #if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    // Even a user who may write anything is refused a file marked read-only.
    struct stat info;

    if (stat (file.getFullPathName().toRawUTF8(), &info) == 0 && (info.st_mode & S_IWUSR) == 0)
        return true;
   #endif

    return ! file.hasWriteAccess();
}

std::unique_ptr<juce::OutputStream> FileReplacer::openStream (const juce::File& file)
{
    if (streamOpener())
        return streamOpener() (file);

    auto stream = std::make_unique<juce::FileOutputStream> (file);

    // JUCE opens an existing file for appending, so the stream goes back to the start and cuts off
    // any old contents.
    if (! stream->openedOk() || ! stream->setPosition (0) || stream->truncate().failed())
        return nullptr;

    return stream;
}

int FileReplacer::replace (const juce::File& target, const juce::MemoryBlock& bytes)
{
    if (target == juce::File() || target.isDirectory())
        return writeErrorOpenFile;

    if (target.existsAsFile() && isReadOnly (target))
        return writeErrorDeleteFile;

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    {
        // The inner block closes the stream before the rename below; an open handle can block the
        // rename on Windows.
        auto stream = openStream (temporary.getFile());

        if (stream == nullptr)
            return writeErrorOpenFile;

        if (! stream->write (bytes.getData(), bytes.getSize()))
            return writeErrorWriteData;

        // The file stream buffers its data, so a full disk may show only at the flush; the status
        // is therefore read after it. A stream from a custom opener need not be a file stream and
        // then has no status to ask.
        stream->flush();

        if (auto* fileStream = dynamic_cast<juce::FileOutputStream*> (stream.get()); fileStream != nullptr && fileStream->getStatus().failed())
            return writeErrorWriteData;
    }

    return temporary.overwriteTargetFileWithTemporary() ? writeNoError : writeErrorWriteData;
}
} // namespace x48061_file
