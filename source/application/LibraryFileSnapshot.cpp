/*
 * Remembers the library's file with its snapshot and compares that with the file's present state
 * on request.
 */
#include "application/LibraryFileSnapshot.h"

namespace x48061_application
{
void LibraryFileSnapshot::remember (const juce::File& file, const std::optional<file::FileSnapshot>& taken)
{
    libraryFile = file;
    snapshot = taken;
}

void LibraryFileSnapshot::forget()
{
    libraryFile = juce::File();
    snapshot.reset();
}

bool LibraryFileSnapshot::wasChangedElsewhere (const juce::File& file) const
{
    if (libraryFile == juce::File() || file != libraryFile)
        return false;

    const auto now = file::FileSnapshot::take (file);
    // If no snapshot could be taken earlier, a file that is there now counts as changed.
    return now.has_value() && now != snapshot;
}
} // namespace x48061_application
