/*
 * Keeps a copy of an edited library on disk as two files, the library and the path it belongs to.
 * The library file is the one that counts: find reports a copy only when it exists, and a path
 * file alone is ignored.
 */
#include "file/library/LibraryRecoveryCopy.h"

#include "file/io/ApplicationDataFolder.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/FileReplacer.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileWriter.h"

namespace x48061_file
{
juce::File LibraryRecoveryCopy::getFolder()
{
    return file::ApplicationDataFolder::get().getChildFile ("Recovery");
}

juce::File LibraryRecoveryCopy::getLibraryFile()
{
    return getFolder().getChildFile ("Library.tsrnlib");
}

juce::File LibraryRecoveryCopy::getPathFile()
{
    return getFolder().getChildFile ("Library.path");
}

int LibraryRecoveryCopy::write (const x48061_data::LibraryData& library, const juce::String& libraryPath)
{
    if (! getFolder().createDirectory())
        return writeErrorOpenFile;

    // The library goes first; when it fails, the path file is not touched.
    if (const auto result = LibraryFileWriter (&library).write (getLibraryFile()); result != writeNoError)
        return result;

    const auto path = libraryPath.toStdString();
    // An untitled library writes an empty path, which replaces the one from an earlier copy.
    return FileReplacer::replace (getPathFile(), juce::MemoryBlock (path.data(), path.size()));
}

void LibraryRecoveryCopy::remove()
{
    // Deleted first, so that an interruption here leaves only a path file, which find does not
    // take for a copy.
    getLibraryFile().deleteFile();
    getPathFile().deleteFile();
}

std::optional<LibraryRecoveryCopy::Found> LibraryRecoveryCopy::find()
{
    const auto library = getLibraryFile();

    if (! library.existsAsFile())
        return std::nullopt;

    // A missing or unreadable path file leaves the library untitled.
    juce::MemoryBlock path;

    if (file::BoundedFileReader::read (getPathFile(), maxPathFileSize, path) != file::BoundedFileReader::Outcome::read)
        path.reset();

    return Found { library, juce::String::fromUTF8 (static_cast<const char*> (path.getData()), (int) path.getSize()),
                   library.getLastModificationTime() };
}
} // namespace x48061_file
