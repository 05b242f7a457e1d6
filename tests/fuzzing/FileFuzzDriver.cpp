// Feeds mutated files to the readers of library, preset, program and
// tone-drafter files and to the XML parser used for outside documents, and
// generated documents and libraries full of distinct XML names to both.
// Every input must be read or refused within a time bound.
// Usage: file_fuzz <target> <iterations> [seed] [milliseconds per input]

#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "data/records/ProgramData.h"
#include "data/text/ProgramInformationXmlReaderWriter.h"
#include "file/zip/MemoryBasedZipBuilder.h"
#include "file/io/BoundedXmlParser.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "file/presets/PresetFileReader.h"
#include "file/presets/PresetFileWriter.h"
#include "file/library/ProgramFileReader.h"
#include "file/library/ProgramFileWriter.h"
#include "file/tonedrafter/ToneDrafterFileHeaderReaderWriter.h"
#include "file/tonedrafter/ToneDrafterLibraryDataImporter.h"

#include <functional>
#include <iostream>

namespace
{
using Reader = std::function<int (const juce::File&)>;

// The result of the load is not passed on: a file that can't be read gives an empty block.
juce::MemoryBlock fileBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

// Turns a writer that works on a file into a source of bytes. A result other than 0 gives an empty
// block, which makes runTarget() stop with 2.
juce::MemoryBlock writtenBy (const std::function<int (const juce::File&)>& write, const juce::File& scratch)
{
    if (write (scratch) != 0)
        return {};

    return fileBytes (scratch);
}

// Builds the smallest layout that the importer accepts: a top header and three chunks, with a full
// set of 100 programs in the middle. The set size is 100 * (32 + 592) = 62400, and each program is
// filled with its own index.
juce::MemoryBlock toneDrafterSeed()
{
    juce::MemoryOutputStream stream;
    const auto header = [&stream] (const char* tag, uint32_t size, uint32_t count)
    {
        x48061_file::ToneDrafterFileHeaderReaderWriter h;
        h.tag = tag;
        h.dataSize = size;
        h.itemCount = count;
        h.write (stream);
    };

    header ("8061AllD", 0, 0);
    header ("8061GlbD", 8, 0);
    stream.writeRepeatedByte (1, 8);
    header ("8061PrgS", 100 * (32 + 592), 100);

    for (int i = 0; i < 100; ++i)
    {
        header ("8061PrgD", 592, 0);
        stream.writeRepeatedByte ((uint8_t) i, 592);
    }

    // Has no data but can't be left out, because a file that ends before its third chunk is
    // refused.
    header ("8061GlbD", 0, 0);
    return stream.getMemoryBlock();
}

juce::MemoryBlock utf8Of (const juce::String& text)
{
    // The length excludes the terminator, so no zero byte ends up in the document.
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

/** Names no input used before: a run of the fuzzer never repeats one. */
juce::String freshName (juce::int64& counter)
{
    // The letter comes first because an XML name may not start with a digit. The counter is raised
    // before use and belongs to the caller, so the first name is n1 and the 255th is nff, across
    // all inputs of a run.
    return "n" + juce::String::toHexString (++counter);
}

/** A document of up to the parser's size bound whose element or attribute
    names are all distinct. */
juce::MemoryBlock distinctNamesDocument (juce::Random& random, juce::int64& counter)
{
    const auto count = 1 + random.nextInt (360000);
    const auto asElements = random.nextBool();
    juce::MemoryOutputStream text;
    text << (asElements ? "<r>" : "<r ");

    // The size is tested before a name is added, and the 32 bytes held back leave room for that
    // name and the closing tag. An element with an eight-digit counter takes 12 bytes and the end
    // tag 4.
    for (int i = 0; i < count && text.getDataSize() < (size_t) file::BoundedXmlParser::maxTextLength - 32; ++i)
        text << (asElements ? "<" + freshName (counter) + "/>" : freshName (counter) + "=\"\" ");

    text << (asElements ? "</r>" : "/>");
    return text.getMemoryBlock();
}

/** A library whose table of contents lists many programs, each with an
    information document holding as many distinct names as a document may:
    names of their own, or the same names in every document. */
juce::MemoryBlock distinctNamesLibrary (juce::Random& random, juce::int64& counter)
{
    const auto programs = 1 + random.nextInt (400);
    const auto shareNames = random.nextBool();
    file::MemoryBasedZipBuilder builder;
    juce::String contents;

    for (int i = 0; i < programs; ++i)
    {
        const auto name = "P" + juce::String (i);
        // The names listed here must match the archive entries added below, or the reader would
        // look for entries that don't exist.
        contents << "<ProgramData><Information>" << name << ".prog_info</Information><ProgramBinary>" << name
                 << ".prog_bin</ProgramBinary></ProgramData>";

        juce::String information ("<" + juce::String (x48061_data::ProgramInformationXmlReaderWriter::rootName) + " ");

        // One less than the limit, because the root element's own name counts too. Each document
        // is therefore exactly at the bound and not over it.
        for (int n = 0; n < file::BoundedXmlParser::maxDistinctNames - 1; ++n)
            information << (shareNames ? "s" + juce::String (n) : freshName (counter)) << "=\"\" ";

        builder.addEntry (name + ".prog_info", utf8Of (information + "/>"));
        juce::MemoryBlock binary ((size_t) x48061_data::ProgramData::blockSize, true);
        builder.addEntry (name + ".prog_bin", binary);
    }

    // Added after the loop, since the table of contents is complete only then.
    builder.addEntry ("FileInformation.xml", utf8Of ("<VelmPatchbook_Data><Product>tessarine</Product><Contents>" + contents
                                                    + "</Contents></VelmPatchbook_Data>"));
    juce::MemoryOutputStream archive;
    builder.writeToStream (archive);
    return archive.getMemoryBlock();
}

/** One random change of the kinds that break parsers: flipped bits, bytes
    set to extreme values, 32-bit fields set to huge sizes, cut ends, copied
    and removed ranges. */
void mutate (juce::MemoryBlock& bytes, juce::Random& random)
{
    const auto size = (int) bytes.getSize();

    // An earlier change may have cut the block down to nothing, and nextInt() needs a range above
    // 0. One byte is added so that later changes have something to work on.
    if (size == 0)
    {
        bytes.append ("x", 1);
        return;
    }

    const auto at = random.nextInt (size);

    switch (random.nextInt (7))
    {
        case 0: bytes[(size_t) at] = (char) (bytes[(size_t) at] ^ (1 << random.nextInt (8))); break;
        case 1: bytes[(size_t) at] = (char) (random.nextBool() ? 0xFF : 0x00); break;
        case 2:
            // The field must fit into the block: with 10 bytes, positions 0 to 6 will do. At a
            // later position this call changes nothing.
            if (at + 4 <= size)
            {
                const uint32_t values[] = { 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0, 1, 0x10000 };
                const auto value = values[random.nextInt (6)];
                bytes.copyFrom (&value, at, 4);
            }
            break;
        case 3: bytes.setSize ((size_t) at); break;
        // The length runs from 0 to at most 64 and never passes the end: with 100 bytes and
        // position 90 it is 0 to 10.
        case 4: bytes.removeSection ((size_t) at, (size_t) random.nextInt (juce::jmin (64, size - at) + 1)); break;
        case 5:
        {
            const auto length = random.nextInt (juce::jmin (256, size - at) + 1);
            // The range is copied first because insert() may move the buffer it would otherwise be
            // read from.
            juce::MemoryBlock copy (bytes.begin() + at, (size_t) length);
            bytes.insert (copy.getData(), copy.getSize(), (size_t) random.nextInt (size));
            break;
        }
        default: bytes[(size_t) at] = (char) random.nextInt (256); break;
    }
}

int runTarget (const juce::String& target, int iterations, juce::int64 seed, double maxMilliseconds)
{
    juce::TemporaryFile scratch (".fuzz");
    juce::TemporaryFile input (".fuzz");
    const auto scratchFile = scratch.getFile();

    x48061_data::LibraryData library;
    x48061_data::PresetData pack;
    x48061_data::ProgramData program;
    pack.setInformation ({ "Fuzz", "Fuzz", "", "", "", "", 1, 100 });

    juce::MemoryBlock seedBytes;
    Reader reader;
    // A mutated entry fails its CRC-32; read on as the user's "open anyway"
    // does, so that the mutations reach the readers behind the check.
    constexpr auto anyChecksum = file::EntryChecksums::ignore;

    if (target == "library")
    {
        seedBytes = writtenBy ([&] (const juce::File& f) { return x48061_file::LibraryFileWriter (&library).write (f); }, scratchFile);
        reader = [&] (const juce::File& f) { x48061_data::LibraryData l; return x48061_file::LibraryFileReader (&l, anyChecksum).read (f); };
    }
    else if (target == "preset")
    {
        seedBytes = writtenBy ([&] (const juce::File& f) { return x48061_file::PresetFileWriter (&pack).write (f); }, scratchFile);
        reader = [&] (const juce::File& f) { x48061_data::PresetData p; return x48061_file::PresetFileReader (&p, anyChecksum).read (f); };
    }
    else if (target == "program")
    {
        seedBytes = writtenBy ([&] (const juce::File& f) { return x48061_file::ProgramFileWriter (&program).write (f); }, scratchFile);
        reader = [&] (const juce::File& f) { x48061_data::ProgramData p; return x48061_file::ProgramFileReader (&p, anyChecksum).read (f); };
    }
    else if (target == "tonedrafter")
    {
        seedBytes = toneDrafterSeed();
        reader = [&] (const juce::File& f) { x48061_data::LibraryData l; return x48061_file::ToneDrafterLibraryDataImporter (&l).read (f); };
    }
    else if (target == "xml")
    {
        const juce::String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VelmPatchbook_Data><Product>tessarine</Product>"
                                  "<Contents NumProgramData=\"1\"><ProgramData><Information>a</Information>"
                                  "<ProgramBinary>b</ProgramBinary></ProgramData><!-- c --><![CDATA[<x>]]></Contents></VelmPatchbook_Data>";
        seedBytes = juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
        reader = [] (const juce::File& f) { return file::BoundedXmlParser::parse (fileBytes (f)) != nullptr ? 0 : 15; };
    }
    else if (target == "xmlnames")
    {
        seedBytes = utf8Of ("<r a=\"1\"><b/></r>");
        reader = [] (const juce::File& f)
        {
            // Libraries (zip archives) go to the library reader, documents to the parser.
            const auto bytes = fileBytes (f);

            if (bytes.getSize() >= 2 && bytes[0] == 'P' && bytes[1] == 'K')
            {
                x48061_data::LibraryData l;
                return x48061_file::LibraryFileReader (&l, anyChecksum).read (f);
            }

            return file::BoundedXmlParser::parse (bytes) != nullptr ? 0 : 15;
        };
    }
    else
    {
        std::cerr << "unknown target " << target << "\n";
        return 2;
    }

    if (seedBytes.isEmpty())
        return 2;

    input.getFile().replaceWithData (seedBytes.getData(), seedBytes.getSize());

    if (reader (input.getFile()) != 0)
    {
        std::cerr << target << ": the unchanged seed does not read\n";
        return 1;
    }

    juce::Random random (seed);
    juce::int64 nameCounter = 0;
    int refused = 0;
    double slowest = 0;

    for (int i = 0; i < iterations; ++i)
    {
        auto bytes = seedBytes;

        if (target == "xmlnames")
        {
            bytes = random.nextBool() ? distinctNamesDocument (random, nameCounter) : distinctNamesLibrary (random, nameCounter);
        }
        else
        {
            for (int changes = 1 + random.nextInt (4); --changes >= 0;)
                mutate (bytes, random);
        }

        input.getFile().replaceWithData (bytes.getData(), bytes.getSize());
        const auto started = juce::Time::getMillisecondCounterHiRes();
        const auto result = reader (input.getFile());
        const auto elapsed = juce::Time::getMillisecondCounterHiRes() - started;
        slowest = juce::jmax (slowest, elapsed);

        if (elapsed > maxMilliseconds)
        {
            std::cerr << target << ": input " << i << " (" << bytes.getSize() << " bytes) took " << elapsed
                      << " ms, more than " << maxMilliseconds << " ms\n";
            return 1;
        }

        if (result < 0 || result >= x48061_file::numReadResultCodes)
        {
            std::cerr << target << ": result " << result << " is not a read result code\n";
            return 1;
        }

        refused += result != 0 ? 1 : 0;
    }

    std::cout << target << ": " << iterations << " inputs, " << refused << " refused, slowest "
              << juce::roundToInt (slowest) << " ms\n";
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: " << argv[0] << " <library|preset|program|tonedrafter|xml|xmlnames> <iterations> [seed]"
                     " [milliseconds per input]\n";
        return 2;
    }

    // Text that is not a number is read as 0. For the iteration count this means that the
    // unchanged seed is read and the loop doesn't run.
    const auto seed = argc > 3 ? juce::String (argv[3]).getLargeIntValue() : 48061;
    const auto maxMilliseconds = argc > 4 ? juce::String (argv[4]).getDoubleValue() : 1000.0;
    return runTarget (argv[1], juce::String (argv[2]).getIntValue(), seed, maxMilliseconds);
}
