/*
 * Loads a file into ShownFileRecords with the reader that fits its extension. Each reader fills a
 * local object first and copies it into the records only after result 0, so a failed read leaves
 * them untouched. Records are appended, so the caller must pass an empty ShownFileRecords. For
 * tunings, and for libraries other than tone-drafter ones, takeTuningInformation then opens the
 * same file again and sets the tuning information by position.
 */
#include "application/patchbook/ShownFileReader.h"

#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/library/LibraryFileNames.h"
#include "file/library/LibraryFileReader.h"
#include "file/presets/PresetFileReader.h"
#include "file/library/ProgramFileReader.h"
#include "file/tonedrafter/ToneDrafterLibraryDataImporter.h"
#include "file/library/TuneOctFileReader.h"
#include "file/library/TuneScaleFileReader.h"
#include "file/zip/ZipLibraryFileReader.h"

#include <algorithm>

namespace x48061_application
{
using x48061_file::LibraryFileNames;

namespace
{
const juce::StringArray& siblingScaleExtensions()
{
    // The entries must be in lower case, because getKind looks up a lower-cased extension and
    // contains is case-sensitive by default. The list is built on the first call and kept, so the
    // returned reference stays valid.
    static const juce::StringArray extensions { LibraryFileNames::tuneScaleExtension, ".cnrltuns", ".srvltuns", ".cnrlvxtuns" };
    return extensions;
}

const juce::StringArray& siblingOctaveExtensions()
{
    static const juce::StringArray extensions { LibraryFileNames::tuneOctExtension, ".cnrltuno", ".srvltuno", ".cnrlvxtuno" };
    return extensions;
}

void takeLibrary (const x48061_data::LibraryData& library, ShownFileRecords& records)
{
    records.kind = "library";

    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
        records.programs.push_back (library.getProgram (i));

    for (int i = 0; i < x48061_data::LibraryData::numTuneScales; ++i)
        records.scales.push_back (library.getTuneScale (i));

    for (int i = 0; i < x48061_data::LibraryData::numTuneOcts; ++i)
        records.octaves.push_back (library.getTuneOct (i));
}
} // namespace

juce::String ShownFileReader::getKind (const juce::File& file)
{
    const auto extension = file.getFileExtension().toLowerCase();

    // A tone-drafter file counts as a library too, so the kind alone does not tell which reader it
    // needs.
    if (extension == LibraryFileNames::libraryExtension || extension == LibraryFileNames::toneDrafterExtension)
        return "library";

    if (extension == LibraryFileNames::programExtension)
        return "program";

    if (extension == LibraryFileNames::presetExtension || extension == LibraryFileNames::installedPresetExtension)
        return "preset";

    if (siblingScaleExtensions().contains (extension))
        return "tunescale";

    if (siblingOctaveExtensions().contains (extension))
        return "tuneoct";

    return {};
}

int ShownFileReader::read (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    const auto kind = getKind (file);

    // Must come before the test for "library": getKind gives that kind here as well, and the file
    // would otherwise go to LibraryFileReader.
    if (file.getFileExtension().equalsIgnoreCase (LibraryFileNames::toneDrafterExtension))
        return readToneDrafter (file, records);

    if (kind == "library")
        return readLibrary (file, records, checksums);

    if (kind == "program")
        return readProgram (file, records, checksums);

    if (kind == "preset")
        return readPreset (file, records, checksums);

    if (kind == "tunescale")
        return readTuneScale (file, records, checksums);

    // jassert checks in debug builds only. In a release build a file of unknown kind would reach
    // the octave reader, so callers must ask getKind first.
    jassert (kind == "tuneoct");
    return readTuneOct (file, records, checksums);
}

int ShownFileReader::readLibrary (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    x48061_data::LibraryData library;

    if (const auto result = x48061_file::LibraryFileReader (&library, checksums).read (file); result != 0)
        return result;

    takeLibrary (library, records);
    // Runs after takeLibrary, because it changes only records that already exist. It reports no
    // failure, so the library still counts as read without the information.
    takeTuningInformation (file, records, checksums);
    return 0;
}

int ShownFileReader::readToneDrafter (const juce::File& file, ShownFileRecords& records)
{
    x48061_data::LibraryData library;

    if (const auto result = x48061_file::ToneDrafterLibraryDataImporter (&library).read (file); result != 0)
        return result;

    takeLibrary (library, records);
    return 0;
}

int ShownFileReader::readProgram (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    x48061_data::ProgramData program;

    if (const auto result = x48061_file::ProgramFileReader (&program, checksums).read (file); result != 0)
        return result;

    records.kind = "program";
    records.programs.push_back (program);
    return 0;
}

int ShownFileReader::readPreset (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    // The unique_ptr frees the PresetData on each way out; its information and programs are copied
    // into the records before that.
    auto preset = std::make_unique<x48061_data::PresetData>();

    if (const auto result = x48061_file::PresetFileReader (preset.get(), checksums).read (file); result != 0)
        return result;

    records.kind = "preset";
    records.preset = preset->getInformation();

    for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
        records.programs.push_back (preset->getProgram (i));

    return 0;
}

int ShownFileReader::readTuneScale (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    // Only the reader type is named; Record follows from the vector passed as target.
    return readTuning<x48061_file::TuneScaleFileReader> (file, records, checksums, "tunescale", records.scales);
}

int ShownFileReader::readTuneOct (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    return readTuning<x48061_file::TuneOctFileReader> (file, records, checksums, "tuneoct", records.octaves);
}

template <typename Reader, typename Record>
int ShownFileReader::readTuning (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums, const char* kind, std::vector<Record>& target)
{
    Record tuning;

    if (const auto result = Reader (&tuning, checksums).read (file); result != 0)
        return result;

    records.kind = kind;
    // The record must be in the vector before takeTuningInformation runs, which would otherwise
    // find nothing to fill in.
    target.push_back (tuning);
    takeTuningInformation (file, records, checksums);
    return 0;
}

void ShownFileReader::takeTuningInformation (const juce::File& file, ShownFileRecords& records, file::EntryChecksums checksums)
{
    x48061_file::ZipLibraryFileReader archive (file, checksums);

    // The blocks have been read by now, so an archive that fails here leaves the records with the
    // information they already have.
    if (archive.read() != 0)
        return;

    const auto& scales = archive.getTuneScales();
    // The smaller size bounds the loop: with 2 scales in the archive and 6 in the records, only
    // records 0 and 1 change. For an octave file records.scales is empty and the loop does not
    // run.
    for (size_t i = 0; i < std::min (scales.size(), records.scales.size()); ++i)
        records.scales[i].setInformation (scales[i].data.getInformation());

    const auto& octaves = archive.getTuneOcts();
    for (size_t i = 0; i < std::min (octaves.size(), records.octaves.size()); ++i)
        records.octaves[i].setInformation (octaves[i].data.getInformation());
}
} // namespace x48061_application
