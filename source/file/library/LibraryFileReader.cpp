/*
 * Fills a whole library from an archive. The archive is parsed completely into the reader's own
 * lists first; only then is the target reset and its slots overwritten in list order, which keeps
 * the target intact when parsing fails.
 */
#include "file/library/LibraryFileReader.h"

#include "file/io/FileResultCodes.h"
#include "file/zip/ZipLibraryFileReader.h"

#include <algorithm>

namespace x48061_file
{
LibraryFileReader::LibraryFileReader (x48061_data::LibraryData* targetToFill, file::EntryChecksums checksumsToUse)
    : target (targetToFill), checksums (checksumsToUse)
{
}

int LibraryFileReader::read (const juce::File& file)
{
    ZipLibraryFileReader reader (file, checksums);

    if (const auto result = reader.read(); result != readNoError)
        return result;

    // Resetting first gives slots the file does not fill their initial content instead of
    // leftovers from the previous library.
    target->initialise();

    const auto& programs = reader.getPrograms();
    const auto& scales = reader.getTuneScales();
    const auto& octaves = reader.getTuneOcts();

    // Compares the full list sizes, before the loops below cut them off, so one program too many
    // also makes this false.
    wholeLibrary = reader.getPresetInformations().empty()
                && programs.size() == (size_t) x48061_data::LibraryData::numPrograms
                && scales.size() == (size_t) x48061_data::LibraryData::numTuneScales
                && octaves.size() == (size_t) x48061_data::LibraryData::numTuneOcts;

    // A file with three programs fills slots 0 to 2.
    for (int i = 0; i < std::min ((int) programs.size(), x48061_data::LibraryData::numPrograms); ++i)
        target->getProgram (i) = programs[(size_t) i].data;

    for (int i = 0; i < std::min ((int) scales.size(), x48061_data::LibraryData::numTuneScales); ++i)
        target->getTuneScale (i) = scales[(size_t) i].data;

    for (int i = 0; i < std::min ((int) octaves.size(), x48061_data::LibraryData::numTuneOcts); ++i)
        target->getTuneOct (i) = octaves[(size_t) i].data;

    return readNoError;
}
} // namespace x48061_file
