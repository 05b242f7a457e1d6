/*
 * Collects records as archive entries and finally writes them out with a table of contents. Each
 * add method puts its entries into the shared builder and remembers the base name in the list of
 * its kind. createFileInformation later turns those lists into the document that
 * ZipLibraryFileReader starts from. Writing adds that document to the same builder, so make all
 * the add calls first and then write once.
 */
#include "file/zip/ZipLibraryFileWriter.h"

#include "data/text/PresetInformationXmlReaderWriter.h"
#include "data/text/ProgramInformationXmlReaderWriter.h"
#include "data/text/TuneOctInformationXmlReaderWriter.h"
#include "data/text/TuneScaleInformationXmlReaderWriter.h"
#include "data/text/XmlDocumentText.h"
#include "file/io/FileReplacer.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileNames.h"

namespace x48061_file
{
// The number is padded to at least three digits: count 0 gives the prefix plus 000, and 12 gives
// 012. From 1000 on the name just grows by a digit, so numbers stay distinct.
juce::String ZipLibraryFileWriter::baseName (const char* prefix, size_t count)
{
    return juce::String (prefix) + juce::String::formatted ("%03d", (int) count);
}

void ZipLibraryFileWriter::addDocument (const juce::String& entryName, const juce::XmlElement& document)
{
    builder.addEntry (entryName, data::XmlDocumentText::createUtf8 (document));
}

void ZipLibraryFileWriter::addProgram (const x48061_data::ProgramData& program)
{
    // The list size before push_back is the zero-based number of this program. Both entries share
    // the base name and differ in the suffix, which is how createFileInformation can name them
    // again later.
    const auto name = baseName (LibraryFileNames::programPrefix, programs.size());
    const auto& block = program.getBlock();
    builder.addEntry (name + LibraryFileNames::programBinarySuffix, juce::MemoryBlock (block.data(), block.size()));

    std::unique_ptr<juce::XmlElement> document (x48061_data::ProgramInformationXmlReaderWriter().createXml (program.getInformation()));
    addDocument (name + LibraryFileNames::programInformationSuffix, *document);
    // Remembered last, because adding the name moves the numbering on. Only the base name is kept;
    // the data already lies in the builder.
    programs.push_back ({ name });
}

// Works like addProgram, but numbers by its own list, so scales count from 000 whatever number of
// programs was added.
void ZipLibraryFileWriter::addTuneScale (const x48061_data::TuneScaleData& scale)
{
    const auto name = baseName (LibraryFileNames::tuneScalePrefix, tuneScales.size());
    const auto& block = scale.getBlock();
    builder.addEntry (name + LibraryFileNames::tuneScaleBinarySuffix, juce::MemoryBlock (block.data(), block.size()));

    std::unique_ptr<juce::XmlElement> document (x48061_data::TuneScaleInformationXmlReaderWriter().createXml (scale.getInformation()));
    addDocument (name + LibraryFileNames::tuneScaleInformationSuffix, *document);
    tuneScales.push_back ({ name });
}

void ZipLibraryFileWriter::addTuneOct (const x48061_data::TuneOctData& octave)
{
    const auto name = baseName (LibraryFileNames::tuneOctPrefix, tuneOcts.size());
    const auto& block = octave.getBlock();
    builder.addEntry (name + LibraryFileNames::tuneOctBinarySuffix, juce::MemoryBlock (block.data(), block.size()));

    std::unique_ptr<juce::XmlElement> document (x48061_data::TuneOctInformationXmlReaderWriter().createXml (octave.getInformation()));
    addDocument (name + LibraryFileNames::tuneOctInformationSuffix, *document);
    tuneOcts.push_back ({ name });
}

// The entry name is fixed and carries no number, so an archive has room for one preset
// information: call this at most once.
void ZipLibraryFileWriter::addPresetInformation (const x48061_data::PresetInformation& information)
{
    std::unique_ptr<juce::XmlElement> document (x48061_data::PresetInformationXmlReaderWriter().createXml (information));
    addDocument (presetInformationEntryName, *document);
    presetInformations.push_back ({ presetInformationEntryName });
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileWriter::createFileInformation() const
{
    using data::XmlDocumentText;

    auto root = std::make_unique<juce::XmlElement> (LibraryFileNames::rootElement);
    XmlDocumentText::addTextChild (*root, LibraryFileNames::productElement, LibraryFileNames::productName);

    auto* contents = root->createNewChildElement (LibraryFileNames::contentsElement);
    // The counts come from the same lists as the elements below, so the two agree.
    // ZipLibraryFileReader goes by the elements and does not read these numbers.
    contents->setAttribute ("NumProgramData", (int) programs.size());
    contents->setAttribute ("NumPresetInformation", (int) presetInformations.size());
    contents->setAttribute ("NumTuneScaleData", (int) tuneScales.size());
    contents->setAttribute ("NumTuneOctData", (int) tuneOcts.size());

    for (const auto& preset : presetInformations)
        XmlDocumentText::addTextChild (*contents->createNewChildElement ("PresetInformation"), "File", preset.name);

    // Captures a plain pointer to the contents element, which root owns; the lambda is used only
    // while root is alive. The names are rebuilt from base name and suffix, so the suffixes must
    // be those the add methods used.
    const auto addRecords = [contents] (const std::vector<FileInformation>& records, const char* elementName,
                                        const char* binaryElementName, const char* informationSuffix,
                                        const char* binarySuffix)
    {
        for (const auto& record : records)
        {
            auto* element = contents->createNewChildElement (elementName);
            XmlDocumentText::addTextChild (*element, "Information", record.name + informationSuffix);
            XmlDocumentText::addTextChild (*element, binaryElementName, record.name + binarySuffix);
        }
    };

    // The information suffix goes before the binary suffix. Both are plain character pointers, so
    // a swap would compile and make the table point at the wrong entries.
    addRecords (programs, "ProgramData", "ProgramBinary",
                LibraryFileNames::programInformationSuffix, LibraryFileNames::programBinarySuffix);
    addRecords (tuneScales, "TuneScaleData", "TuneScaleBinary",
                LibraryFileNames::tuneScaleInformationSuffix, LibraryFileNames::tuneScaleBinarySuffix);
    addRecords (tuneOcts, "TuneOctData", "TuneOctBinary",
                LibraryFileNames::tuneOctInformationSuffix, LibraryFileNames::tuneOctBinarySuffix);
    return root;
}

bool ZipLibraryFileWriter::writeToMemory (juce::MemoryBlock& archive)
{
    // The table is built now because it has to list every record added so far.
    addDocument (fileInformationEntryName, *createFileInformation());

    // With false the stream replaces what the block held before instead of appending to it.
    juce::MemoryOutputStream stream (archive, false);
    const auto written = builder.writeToStream (stream);
    // The stream may have grown the block beyond the bytes written; flush trims it to the real
    // size before the caller uses it.
    stream.flush();
    return written;
}

int ZipLibraryFileWriter::writeToFile (const juce::File& file)
{
    juce::MemoryBlock archive;

    // The archive is completed in memory first, so a failed build returns before the target file
    // is touched.
    if (! writeToMemory (archive))
        return writeErrorWriteData;

    return FileReplacer::replace (file, archive);
}
} // namespace x48061_file
