#pragma once

#include "data/library/LibraryData.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_file
{
/** The recovery copy of a library with unsaved changes, in the folder
    "Recovery" of the application-data folder: the library as a library file
    ("Library.tsrnlib") and the path of the file the library belongs to
    ("Library.path", UTF-8, empty for an untitled library). Both files go
    through the file replacer, so a copy on disk is always a whole one. */
class LibraryRecoveryCopy
{
public:
    /** A copy found on disk. */
    struct Found
    {
        juce::File libraryFile;
        juce::String libraryPath;
        juce::Time writtenAt;
    };

    static juce::File getFolder();
    static juce::File getLibraryFile();
    static juce::File getPathFile();

    /** Writes the copy; a write result code, 0 on success. */
    static int write (const x48061_data::LibraryData& library, const juce::String& libraryPath);

    /** Removes both files; nothing when there is no copy. */
    static void remove();

    /** The copy that a previous run left, if any. */
    static std::optional<Found> find();

private:
    /** Far more than any path: a larger path file is not ours. */
    static constexpr juce::int64 maxPathFileSize = 64 * 1024;

    LibraryRecoveryCopy() = delete;
};
} // namespace x48061_file
