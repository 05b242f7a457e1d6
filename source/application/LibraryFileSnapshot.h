#pragma once

#include "data/library/Singleton.h"
#include "file/io/FileSnapshot.h"

namespace x48061_application
{
/** What the library's own file held when the library last read or wrote it,
    so that a save notices a change that another program (a patchbook
    command, an editor) made to the file meanwhile. */
class LibraryFileSnapshot : public Singleton<LibraryFileSnapshot>
{
public:
    /** The library belongs to this file, which holds what the snapshot says
        (taken before the file was read, so that a change during the read
        counts as a change). */
    void remember (const juce::File& file, const std::optional<file::FileSnapshot>& snapshot);
    /** The library belongs to no file. */
    void forget();

    /** Whether the file is the library's own and another program has changed
        it since; a file that has gone has nothing left to lose. */
    bool wasChangedElsewhere (const juce::File& file) const;

private:
    friend class Singleton<LibraryFileSnapshot>;
    LibraryFileSnapshot() = default;

    juce::File libraryFile;
    std::optional<file::FileSnapshot> snapshot;
};
} // namespace x48061_application
