#pragma once

#include "data/library/PresetInformation.h"
#include "data/records/ProgramData.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"
#include "file/zip/MemoryBasedZipBuilder.h"

#include <vector>

namespace x48061_file
{
/** Builds the archive of a library, program, preset or tuning file: each
    record as a raw block entry and an information document entry, and the
    table of contents "FileInformation.xml" as the last entry. */
class ZipLibraryFileWriter
{
public:
    struct FileInformation
    {
        juce::String name;
    };

    static constexpr const char* fileInformationEntryName = "FileInformation.xml";
    static constexpr const char* presetInformationEntryName = "PresetInformation.xml";

    void addProgram (const x48061_data::ProgramData& program);
    void addTuneScale (const x48061_data::TuneScaleData& scale);
    void addTuneOct (const x48061_data::TuneOctData& octave);
    void addPresetInformation (const x48061_data::PresetInformation& information);

    /** Writes the archive over the file; a write result code. */
    int writeToFile (const juce::File& file);

    /** The complete archive; false when it could not be built. */
    bool writeToMemory (juce::MemoryBlock& archive);

private:
    static juce::String baseName (const char* prefix, size_t count);
    void addDocument (const juce::String& entryName, const juce::XmlElement& document);
    std::unique_ptr<juce::XmlElement> createFileInformation() const;

    file::MemoryBasedZipBuilder builder;
    std::vector<FileInformation> programs;
    std::vector<FileInformation> presetInformations;
    std::vector<FileInformation> tuneScales;
    std::vector<FileInformation> tuneOcts;
};
} // namespace x48061_file
