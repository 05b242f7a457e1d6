#include "application/LibraryFileMemoryStore.h"

#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"

namespace x48061_application
{
bool LibraryFileMemoryStore::load (const juce::File& file, x48061_data::LibraryData& library)
{
    // Read into a fresh library first: the memory stays as it was on failure.
    // Only a whole library is taken: the file is written back as one, which
    // would destroy a program, tuning or preset file given by mistake.
    x48061_data::LibraryData loaded;
    x48061_file::LibraryFileReader reader (&loaded);

    if (reader.read (file) != x48061_file::readNoError || ! reader.isWholeLibrary())
        return false;

    library.copyFrom (loaded);
    return true;
}

bool LibraryFileMemoryStore::save (const juce::File& file, const x48061_data::LibraryData& library)
{
    return x48061_file::LibraryFileWriter (&library).write (file) == x48061_file::writeNoError;
}
} // namespace x48061_application
