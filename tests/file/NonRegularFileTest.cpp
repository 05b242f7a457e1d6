/*
 * Puts FIFOs and a device where the program expects ordinary files and checks that the call
 * returns with an error instead of waiting. The first test goes through the file readers one by
 * one and then through BoundedFileReader itself. The second plants a FIFO as the preset index
 * before the manager is created, then offers another one for import. A failure here may show as a
 * test that hangs, not as a failed comparison.
 */
#include "support/TemporaryFolder.h"

#include "FactoryPresetData.h"
#include "application/FileAccessProcessor.h"
#include "data/library/DataCenter.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "data/status/SelectedTuningSlot.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/presets/PresetFileManager.h"
#include "file/presets/PresetFileReader.h"
#include "file/library/ProgramFileReader.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/tonedrafter/ToneDrafterLibraryDataImporter.h"
#include "file/library/TuneOctFileReader.h"
#include "file/library/TuneScaleFileReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace
{
using namespace x48061_file;

// A FIFO without a writer: a reader that opened it the ordinary way would
// wait for a writer for ever.
juce::File makeFifo (const juce::File& file)
{
    // mkfifo fails when the name is taken or the parent folder is missing, so each call needs a
    // new name in an existing folder. EXPECT is used because ASSERT cannot return from a function
    // that has a result.
    EXPECT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0) << file.getFullPathName();
    return file;
}

TEST (NonRegularFileTest, EveryReaderRefusesAFifoAtOnceAsAFileItCannotOpen)
{
    const test::TemporaryFolder folder;

    const struct
    {
        const char* name;
        // Each entry makes its own target object and reader inside the call, so no state passes
        // from one reader to the next.
        std::function<int (const juce::File&)> read;
    } readers[] {
        { "library.tsrnlib", [] (const juce::File& f) { x48061_data::LibraryData l; return LibraryFileReader (&l).read (f); } },
        { "program.tsrnprog", [] (const juce::File& f) { x48061_data::ProgramData p; return ProgramFileReader (&p).read (f); } },
        { "scale.tsrntuns", [] (const juce::File& f) { x48061_data::TuneScaleData s; return TuneScaleFileReader (&s).read (f); } },
        { "octave.tsrntuno", [] (const juce::File& f) { x48061_data::TuneOctData o; return TuneOctFileReader (&o).read (f); } },
        { "pack.tsrnpreset", [] (const juce::File& f) { auto p = std::make_unique<x48061_data::PresetData>(); return PresetFileReader (p.get()).read (f); } },
        { "all.tsrne_all", [] (const juce::File& f) { x48061_data::LibraryData l; return ToneDrafterLibraryDataImporter (&l).read (f); } },
        { "scale.scl", [] (const juce::File& f) { return ScalaDataImporter().read (f); } },
        { "map.kbm", [] (const juce::File& f) { return ScalaDataImporter().readMap (f); } },
    };

    for (const auto& reader : readers)
        EXPECT_EQ (reader.read (makeFifo (folder.getFile (reader.name))), readErrorOpenFile) << reader.name;

    juce::MemoryBlock bytes;
    // The FIFO that the loop made for the first reader is still in place and serves again here.
    EXPECT_EQ (file::BoundedFileReader::read (folder.getFile ("library.tsrnlib"), 1024, bytes),
               file::BoundedFileReader::Outcome::notRegularFile);
    // /dev/zero would deliver bytes without end. The outcome has to name the kind of file, not the
    // 1024 limit that such a read would run into.
    EXPECT_EQ (file::BoundedFileReader::read (juce::File ("/dev/zero"), 1024, bytes), file::BoundedFileReader::Outcome::notRegularFile);
}

juce::MemoryBlock factoryPack()
{
    // The memory block takes a copy of the built-in bytes.
    return { FactoryPresetData::FactoryPreset_tsrnpreset, (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize };
}

TEST (NonRegularFileTest, AFifoInstalledAsAPackOrPlantedAsThePresetIndexIsNeverWaitedOn)
{
    const test::TemporaryFolder folder;
    PresetFileManager::setApplicationDataFolder (folder.getFile ("application data"));
    PresetFileManager::setFactoryPresetProvider (&factoryPack);

    const auto presetFolder = PresetFileManager::getInstance().getPresetFolder();
    // The first instance serves to find the preset folder. It has to go before the FIFO is
    // planted, so that the next getInstance starts afresh and meets the FIFO as its index.
    PresetFileManager::deleteInstance();
    makeFifo (presetFolder.getChildFile (PresetFileManager::indexFileName));

    // Start-up: the index is read, the factory pack installed.
    EXPECT_TRUE (PresetFileManager::getInstance().installFactoryPresetIfNoneInstalled());
    // The import gives the same result code as the readers in the test above.
    EXPECT_EQ (x48061_application::FileAccessProcessor().importPresetFile (makeFifo (folder.getFile ("queue.tsrnpreset"))),
               readErrorOpenFile);
}
} // namespace
