#pragma once

#include "data/library/PresetInformation.h"
#include "data/records/ProgramData.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"
#include "file/io/BoundedXmlParser.h"
#include "file/zip/EntryChecksums.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <vector>

namespace x48061_file
{
/** Reads the archive of a library, program, preset or tuning file: checks the
    table of contents and the product, then reads every record it lists. */
class ZipLibraryFileReader
{
public:
    struct ProgramFileInformation
    {
        juce::String informationName, binaryName;
        x48061_data::ProgramData data;
    };

    struct PresetInformationFileInformation
    {
        juce::String name;
        x48061_data::PresetInformation information;
    };

    struct TuneScaleFileInformation
    {
        juce::String informationName, binaryName;
        x48061_data::TuneScaleData data;
    };

    struct TuneOctFileInformation
    {
        juce::String informationName, binaryName;
        x48061_data::TuneOctData data;
    };

    explicit ZipLibraryFileReader (const juce::File& file, file::EntryChecksums checksums = file::EntryChecksums::verify);

    /** A read result code; the lists are complete only after 0. With
        checksums verified, an entry whose CRC-32 does not match gives 14. */
    int read();

    /** After read: the entries whose CRC-32 does not match. */
    const juce::StringArray& getDamagedEntries() const noexcept { return archive.getDamagedEntries(); }

    /** The entries of an archive file whose CRC-32 does not match (none when
        it cannot be read as an archive at all). */
    static juce::StringArray findDamagedEntries (const juce::File& file);

    const std::vector<ProgramFileInformation>& getPrograms() const noexcept { return programs; }
    const std::vector<PresetInformationFileInformation>& getPresetInformations() const noexcept { return presetInformations; }
    const std::vector<TuneScaleFileInformation>& getTuneScales() const noexcept { return tuneScales; }
    const std::vector<TuneOctFileInformation>& getTuneOcts() const noexcept { return tuneOcts; }

private:
    void collectContents (const juce::XmlElement& contents);
    int readPresetInformations();
    int readPrograms();
    int readTuneScales();
    int readTuneOcts();

    file::MemoryBasedZipUncompressor archive;
    file::EntryChecksums checksums;
    /** Every document of the file counts against one bound of distinct names. */
    file::BoundedXmlParser::FileNames names;
    std::vector<ProgramFileInformation> programs;
    std::vector<PresetInformationFileInformation> presetInformations;
    std::vector<TuneScaleFileInformation> tuneScales;
    std::vector<TuneOctFileInformation> tuneOcts;
};
} // namespace x48061_file
