/*
 * Loads a library archive into lists of programs, preset informations, tuning scales and tuning
 * octaves. read() unpacks the archive in memory, checks the table of contents and the product, and
 * lets collectContents fill the lists with entry names alone. Four read steps then fetch the named
 * entries and complete the records in place, so collectContents has to run before them. Failures
 * come back as result codes, and the first one ends the reading. The lists are appended to and not
 * cleared, so one object reads its file once.
 */
#include "file/zip/ZipLibraryFileReader.h"

#include "data/text/PresetInformationXmlReaderWriter.h"
#include "data/text/ProgramInformationXmlReaderWriter.h"
#include "data/text/TuneOctInformationXmlReaderWriter.h"
#include "data/text/TuneScaleInformationXmlReaderWriter.h"
#include "data/text/XmlFieldReader.h"
#include "file/io/BoundedXmlParser.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileNames.h"
#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
namespace
{
const juce::XmlElement* findChild (const juce::XmlElement& parent, const char* name)
{
    return data::XmlFieldReader (parent).findChild (name);
}

bool isAcceptedProduct (const juce::String& product)
{
    // A name found anywhere in the text is enough, so other words may surround it. Letter case
    // counts here, unlike in the tag comparisons of this reader.
    for (auto* name : { "tessarine", "cantrelle vx", "sorvanel", "cantrelle" })
        if (product.contains (name))
            return true;

    return false;
}

/** Reads the raw block and the information document of one record, with the
    codes of its kind for a missing entry, a short block and bad information. */
template <typename Record, typename InformationReader>
int readRecord (const file::MemoryBasedZipUncompressor& archive, file::BoundedXmlParser::FileNames& names, Record& record,
                int missingCode, int binaryCode, int informationCode)
{
    // Both entries are looked up before either is read, so a half-present pair counts as missing
    // and leaves the record untouched.
    if (! archive.hasEntry (record.binaryName) || ! archive.hasEntry (record.informationName))
        return missingCode;

    const auto binary = archive.getEntryData (record.binaryName);

    // setBlock takes blockSize bytes from the pointer, so a shorter entry would be read past its
    // end. A longer entry passes, and its surplus bytes are ignored.
    if (binary.getSize() < (size_t) std::decay_t<decltype (record.data)>::blockSize)
        return binaryCode;

    record.data.setBlock (binary.getData(), (size_t) std::decay_t<decltype (record.data)>::blockSize);

    const auto document = file::BoundedXmlParser::parse (archive.getEntryData (record.informationName), names);
    // This is a working copy of what the record holds once its block is set. It goes back through
    // setInformation only after readXml accepts the document, so a rejected one leaves the
    // record's own information alone.
    auto information = record.data.getInformation();

    if (document == nullptr || ! InformationReader().readXml (information, document.get()))
        return informationCode;

    record.data.setInformation (information);
    return readNoError;
}
} // namespace

ZipLibraryFileReader::ZipLibraryFileReader (const juce::File& file, file::EntryChecksums checksumsToUse)
    : archive (file), checksums (checksumsToUse)
{
}

juce::StringArray ZipLibraryFileReader::findDamagedEntries (const juce::File& file)
{
    file::MemoryBasedZipUncompressor archive (file);

    // uncompressAll reports failure as a non-empty text. It has to run first, because the damage
    // list is asked for afterwards.
    if (archive.uncompressAll().isNotEmpty())
        return {};

    return archive.getDamagedEntries();
}

int ZipLibraryFileReader::read()
{
    using Outcome = file::BoundedFileReader::Outcome;

    // A file over the size bound is not reported as an open error: it goes on to uncompressAll,
    // whose result decides the code.
    if (const auto outcome = archive.getReadOutcome(); outcome != Outcome::read && outcome != Outcome::tooLarge)
        return readErrorOpenFile;

    if (archive.uncompressAll().isNotEmpty() || archive.getNumEntries() == 0)
        return readErrorFailedToUncompressZipFile;

    // One damaged entry rejects the whole file, even if the table of contents does not list it.
    // Without verification the reading goes on, and the caller can still ask for the damaged
    // entries.
    if (checksums == file::EntryChecksums::verify && ! archive.getDamagedEntries().isEmpty())
        return readErrorFailedToUncompressZipFile;

    const auto document = file::BoundedXmlParser::parse (archive.getEntryData (ZipLibraryFileWriter::fileInformationEntryName), names);

    if (document == nullptr)
        return readErrorFailedToParseXmlDocument;

    const auto* product = findChild (*document, LibraryFileNames::productElement);
    const auto* contents = findChild (*document, LibraryFileNames::contentsElement);

    // Both children are tested for null here because the next steps dereference them. Structure is
    // judged before the product, so a foreign document gives the invalid-document code.
    if (! document->getTagName().equalsIgnoreCase (LibraryFileNames::rootElement) || product == nullptr || contents == nullptr)
        return readErrorInvalidXmlDocument;

    if (! isAcceptedProduct (product->getAllSubText()))
        return readErrorDifferentTargetDevice;

    collectContents (*contents);

    // The order decides which code a file with several faults gives: a bad preset information
    // hides a bad program. After a failure the later lists hold entry names with default data.
    for (auto step : { &ZipLibraryFileReader::readPresetInformations, &ZipLibraryFileReader::readPrograms,
                       &ZipLibraryFileReader::readTuneScales, &ZipLibraryFileReader::readTuneOcts })
    {
        if (const auto result = (this->*step)(); result != readNoError)
            return result;
    }

    return readNoError;
}

// Records are made from the child elements, in document order. The count attributes the writer
// stores are not consulted, and an element with an unknown tag or without one of its names is
// passed over without an error.
void ZipLibraryFileReader::collectContents (const juce::XmlElement& contents)
{
    const auto textOf = [] (const juce::XmlElement& element, const char* name, juce::String& text)
    {
        const auto* child = findChild (element, name);

        if (child != nullptr)
            text = child->getAllSubText();

        // An empty child still counts as present. The record then gets an empty entry name, and
        // the later lookup in the archive decides.
        return child != nullptr;
    };

    for (auto* element : contents.getChildIterator())
    {
        const auto& tag = element->getTagName();
        juce::String information, binary;

        if (tag.equalsIgnoreCase ("ProgramData"))
        {
            // The braces fill the struct by position, so the information name has to come before
            // the binary name. Both are strings, and the compiler would not notice a swap.
            if (textOf (*element, "Information", information) && textOf (*element, "ProgramBinary", binary))
                programs.push_back ({ information, binary, {} });
        }
        else if (tag.equalsIgnoreCase ("PresetInformation"))
        {
            if (textOf (*element, "File", information))
                presetInformations.push_back ({ information, {} });
        }
        else if (tag.equalsIgnoreCase ("TuneScaleData"))
        {
            if (textOf (*element, "Information", information) && textOf (*element, "TuneScaleBinary", binary))
                tuneScales.push_back ({ information, binary, {} });
        }
        else if (tag.equalsIgnoreCase ("TuneOctData"))
        {
            if (textOf (*element, "Information", information) && textOf (*element, "TuneOctBinary", binary))
                tuneOcts.push_back ({ information, binary, {} });
        }
    }
}

int ZipLibraryFileReader::readPresetInformations()
{
    for (auto& preset : presetInformations)
    {
        // The preset kind has no separate code for a missing entry: the null document gives the
        // same result as one that cannot be parsed.
        const auto document = archive.hasEntry (preset.name) ? file::BoundedXmlParser::parse (archive.getEntryData (preset.name), names)
                                                             : nullptr;

        if (document == nullptr || ! x48061_data::PresetInformationXmlReaderWriter().readXml (preset.information, document.get()))
            return readErrorFailedToReadPresetInformation;
    }

    return readNoError;
}

// An empty list is a success, so a file without programs passes. The same holds for the two tuning
// kinds below.
int ZipLibraryFileReader::readPrograms()
{
    for (auto& program : programs)
        if (const auto result = readRecord<ProgramFileInformation, x48061_data::ProgramInformationXmlReaderWriter> (
                archive, names, program, readErrorProgramDataMissing, readErrorFailedToReadProgramBinary,
                readErrorFailedToReadProgramInformation);
            result != readNoError)
            return result;

    return readNoError;
}

int ZipLibraryFileReader::readTuneScales()
{
    for (auto& scale : tuneScales)
        if (const auto result = readRecord<TuneScaleFileInformation, x48061_data::TuneScaleInformationXmlReaderWriter> (
                archive, names, scale, readErrorTuneScaleDataMissing, readErrorFailedToReadTuneScaleBinary,
                readErrorFailedToReadTuneScaleInformation);
            result != readNoError)
            return result;

    return readNoError;
}

int ZipLibraryFileReader::readTuneOcts()
{
    for (auto& octave : tuneOcts)
        if (const auto result = readRecord<TuneOctFileInformation, x48061_data::TuneOctInformationXmlReaderWriter> (
                archive, names, octave, readErrorTuneOctDataMissing, readErrorFailedToReadTuneOctBinary,
                readErrorFailedToReadTuneOctInformation);
            result != readNoError)
            return result;

    return readNoError;
}
} // namespace x48061_file
