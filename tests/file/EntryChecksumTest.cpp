/*
 * Writes each kind of file the program knows here, then checks the checksums stored in it and how
 * the readers act on a wrong one. kinds() supplies the table that drives two of the tests: a file
 * name, a writer, a reader and the entry to damage. The checksums are worked out again with zlib,
 * so the writers are not measured against their own figures. The last test looks at the library
 * reader's default setting and at the data it was asked to fill.
 */
#include "support/TemporaryFolder.h"
#include "support/ZipEntryDamage.h"

#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "file/zip/MemoryBasedZipUncompressor.h"
#include "file/presets/PresetFileReader.h"
#include "file/presets/PresetFileWriter.h"
#include "file/library/ProgramFileReader.h"
#include "file/library/ProgramFileWriter.h"
#include "file/library/TuneOctFileReader.h"
#include "file/library/TuneOctFileWriter.h"
#include "file/library/TuneScaleFileReader.h"
#include "file/library/TuneScaleFileWriter.h"
#include "file/zip/ZipLibraryFileReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <zlib.h>

namespace
{
using namespace x48061_file;
using file::EntryChecksums;

/** One kind of file: how it is written and read, and one entry of it. */
struct Kind
{
    const char* fileName;
    // The entry whose checksum gets damaged; it must be named exactly as it is in the archive.
    const char* entry;
    std::function<int (const juce::File&)> write;
    std::function<int (const juce::File&, EntryChecksums)> read;
};

// The lambdas make their own data on each call and capture nothing, so a file can be written and
// read repeatedly without one call affecting the next. What they return is the writer's or
// reader's result code.
std::vector<Kind> kinds()
{
    return {
        { "library.tsrnlib", "Prog_042.prog_bin",
          [] (const juce::File& f) { const x48061_data::LibraryData l; return LibraryFileWriter (&l).write (f); },
          [] (const juce::File& f, EntryChecksums c) { x48061_data::LibraryData l; return LibraryFileReader (&l, c).read (f); } },
        { "program.tsrnprog", "Prog_000.prog_info",
          [] (const juce::File& f) { const x48061_data::ProgramData p; return ProgramFileWriter (&p).write (f); },
          [] (const juce::File& f, EntryChecksums c) { x48061_data::ProgramData p; return ProgramFileReader (&p, c).read (f); } },
        { "scale.tsrntuns", "TunS_000.TunS_bin",
          [] (const juce::File& f) { const x48061_data::TuneScaleData s; return TuneScaleFileWriter (&s).write (f); },
          [] (const juce::File& f, EntryChecksums c) { x48061_data::TuneScaleData s; return TuneScaleFileReader (&s, c).read (f); } },
        { "octave.tsrntuno", "FileInformation.xml",
          [] (const juce::File& f) { const x48061_data::TuneOctData o; return TuneOctFileWriter (&o).write (f); },
          [] (const juce::File& f, EntryChecksums c) { x48061_data::TuneOctData o; return TuneOctFileReader (&o, c).read (f); } },
        { "pack.tsrnpreset", "PresetInformation.xml",
          [] (const juce::File& f)
          {
              auto pack = std::make_unique<x48061_data::PresetData>();
              pack->setInformation ({ "ID", "Pack", "", "", "", "", 1, 100 });
              return PresetFileWriter (pack.get()).write (f);
          },
          [] (const juce::File& f, EntryChecksums c)
          {
              auto pack = std::make_unique<x48061_data::PresetData>();
              return PresetFileReader (pack.get(), c).read (f);
          } },
    };
}

/** The CRC-32 of every entry's bytes, computed here, against the directory's. */
void expectRightChecksums (const juce::File& archiveFile)
{
    file::MemoryBasedZipUncompressor archive (archiveFile);
    // The entries are uncompressed first, as their data and the list of damaged ones are asked for
    // below. An empty message means success.
    ASSERT_TRUE (archive.uncompressAll().isEmpty());
    // With no entries the loop below would check nothing and the test would still pass.
    ASSERT_GT (archive.getNumEntries(), 0);

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        const auto* entry = archive.getEntryInfo (i);
        const auto data = archive.getEntryData (entry->name);
        // 0 is the value zlib's CRC-32 starts from. The result type can be wider than 32 bits,
        // hence the cast before comparing.
        const auto crc = crc32 (0L, static_cast<const Bytef*> (data.getData()), (uInt) data.getSize());
        EXPECT_EQ ((uint32_t) crc, entry->checksum) << archiveFile.getFileName() << " " << entry->name;
    }

    EXPECT_TRUE (archive.getDamagedEntries().isEmpty()) << archiveFile.getFileName();
}

TEST (EntryChecksumTest, FilesThisProgramWritesCarryRightChecksums)
{
    const test::TemporaryFolder folder;

    for (const auto& kind : kinds())
    {
        const auto file = folder.getFile (kind.fileName);
        ASSERT_EQ (kind.write (file), writeNoError) << kind.fileName;
        expectRightChecksums (file);
        // Reading with verification on shows that the reader agrees with the checksums just
        // recomputed.
        EXPECT_EQ (kind.read (file, EntryChecksums::verify), readNoError) << kind.fileName;
    }
}

TEST (EntryChecksumTest, AnEntryThatFailsItsChecksumIsRefusedAndNamedUnlessIgnored)
{
    const test::TemporaryFolder folder;

    for (const auto& kind : kinds())
    {
        SCOPED_TRACE (kind.fileName);
        const auto file = folder.getFile (kind.fileName);
        ASSERT_EQ (kind.write (file), writeNoError);
        // A fresh file is written for each kind and one entry damaged, so the list of damaged
        // entries must hold exactly that name.
        ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (file, kind.entry));

        EXPECT_EQ (kind.read (file, EntryChecksums::verify), readErrorFailedToUncompressZipFile);
        EXPECT_EQ (ZipLibraryFileReader::findDamagedEntries (file), juce::StringArray (kind.entry));
        // The same damaged file loads when checksums are ignored, so the refusal above came from
        // the checksum and from nothing else in the file.
        EXPECT_EQ (kind.read (file, EntryChecksums::ignore), readNoError);
    }
}

TEST (EntryChecksumTest, ADifferentSoundIsNotLoadedWithoutAWord)
{
    const test::TemporaryFolder folder;
    const auto file = folder.getFile ("flipped.tsrnlib");
    x48061_data::LibraryData written;
    written.getProgram (7).setName ("Kept");
    ASSERT_EQ (LibraryFileWriter (&written).write (file), writeNoError);
    ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (file, "Prog_007.prog_bin"));
    // A second damaged entry of another kind shows that the search goes on after the first one it
    // finds.
    ASSERT_TRUE (test::ZipEntryDamage::flipChecksumBit (file, "TunO_005.TunO_info"));

    x48061_data::LibraryData read;
    // A name that differs from the one in the file makes it visible if the reader had written
    // anything before refusing.
    read.getProgram (7).setName ("Before");
    // No checksum setting is passed, so this also pins the default: it verifies.
    EXPECT_EQ (LibraryFileReader (&read).read (file), readErrorFailedToUncompressZipFile);
    EXPECT_EQ (read.getProgram (7).getName().trimEnd(), "Before") << "nothing is taken from a refused file";
    EXPECT_EQ (ZipLibraryFileReader::findDamagedEntries (file), juce::StringArray ("Prog_007.prog_bin", "TunO_005.TunO_info"));
}
} // namespace
