/*
 * Takes a fingerprint of a file for later comparison: size and time come from stat, the content
 * hash from a bounded read of the bytes. Two fingerprints are equal only when all three values
 * match, so touching a file without altering its bytes also counts as a change.
 */
#include "file/io/FileSnapshot.h"

#include "file/io/BoundedFileReader.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <sys/stat.h>
#include <zlib.h>

namespace file
{
std::optional<FileSnapshot> FileSnapshot::take (const juce::File& file)
{
    struct stat info;

    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return std::nullopt;

    juce::MemoryBlock bytes;

    // Larger files are no archive this program reads; their size and time
    // still tell a change.
    const auto outcome = BoundedFileReader::read (file, MemoryBasedZipUncompressor::maxArchiveSize, bytes);

    if (outcome != BoundedFileReader::Outcome::read && outcome != BoundedFileReader::Outcome::tooLarge)
        return std::nullopt;

    FileSnapshot snapshot;
    snapshot.size = (juce::int64) info.st_size;
    // Widened to 64 bits before the multiplication; 2 s and 5 ns become 2000000005.
    snapshot.modificationNanoseconds = (juce::int64) info.st_mtim.tv_sec * 1000000000 + (juce::int64) info.st_mtim.tv_nsec;
    // The inner crc32 call yields the start value zlib requires.
    snapshot.contentHash = (uint32_t) crc32_z (crc32 (0L, Z_NULL, 0), static_cast<const Bytef*> (bytes.getData()), bytes.getSize());
    return snapshot;
}
} // namespace file
