/*
 * Follows preset packs from a file, through installation by the manager, into the preset folder
 * and its index, and on into the preset library of the DataCenter when FileAccessProcessor reloads
 * it. The tests damage, replace or link the files between these steps and check what the next
 * start or reload makes of them. The manager is one shared instance: deleting it and asking for it
 * again stands for a restart, so what is found afterwards has to come from disk. The fixture sets
 * the folder and the factory pack before the manager is first used in a test.
 */
#include "FileTestSupport.h"
#include "support/TemporaryFolder.h"

#include "FactoryPresetData.h"
#include "application/FileAccessProcessor.h"
#include "data/library/DataCenter.h"
#include "file/io/FileResultCodes.h"
#include "file/presets/PresetFileManager.h"
#include "file/presets/PresetFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <unistd.h>

namespace
{
using namespace x48061_file;
using test::FileTestSupport;

// Serves both as the provider given to the manager and as the expected content of the installed
// file.
juce::MemoryBlock factoryPack()
{
    return { FactoryPresetData::FactoryPreset_tsrnpreset, (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize };
}

class PresetFileManagerTest : public ::testing::Test
{
protected:
    // Both settings are static, so they are made again for each test, which has a temporary folder
    // of its own.
    void SetUp() override
    {
        PresetFileManager::setApplicationDataFolder (folder.getFile ("application data"));
        PresetFileManager::setFactoryPresetProvider (&factoryPack);
    }

    // Tests ask for the manager at each use, because restart() destroys the instance and a
    // reference kept from before would dangle.
    static PresetFileManager& manager() { return PresetFileManager::getInstance(); }

    /** A new manager, as at the next start of the application. */
    static PresetFileManager& restart()
    {
        // Whatever the old instance held in memory is lost here, so a count taken after a restart
        // shows what was really saved.
        PresetFileManager::deleteInstance();
        return manager();
    }

    // Writes a source pack beside the application data folder, not into the preset folder, so it
    // still has to be installed. Program 0 alone gets a name, by which a test can tell two packs
    // with the same DataID apart. Writing to a file name used before replaces that source file.
    juce::File writePack (const juce::String& fileName, const juce::String& dataID, const juce::String& programName = "Pack")
    {
        x48061_data::PresetData pack;
        pack.setInformation ({ dataID, "Name of " + dataID, "", "", "", "", 1, 100 });
        pack.getProgram (0).setName (programName);
        const auto file = folder.getFile (fileName);
        EXPECT_EQ (PresetFileWriter (&pack).write (file), writeNoError);
        return file;
    }

    // Spelled out here instead of asking the manager, so that it also works while no instance
    // exists and checks the location independently.
    juce::File presetFolder() const { return folder.getFile ("application data").getChildFile ("Preset Data"); }

    test::TemporaryFolder folder;
};

TEST_F (PresetFileManagerTest, FirstStartInstallsTheFactoryPack)
{
    EXPECT_EQ (manager().getNumPresets(), 0);
    ASSERT_TRUE (manager().installFactoryPresetIfNoneInstalled());

    EXPECT_TRUE (presetFolder().getChildFile ("Factory Preset.itsrnpreset").existsAsFile());
    // The count after a restart shows that the installation was recorded on disk and not just in
    // the first instance.
    EXPECT_EQ (restart().getNumPresets(), 1);
    EXPECT_EQ (manager().getDataID (0), "Factory Preset");

    ASSERT_EQ (x48061_application::FileAccessProcessor().reloadPresetLibrary(), readNoError);
    // This is a reference to the shared library, so it also shows the result of later reloads.
    auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();
    ASSERT_EQ (presets.getNumPresets(), 1);

    const auto& information = presets.getPreset (0).getInformation();
    EXPECT_EQ (information.Name, "Factory Preset");
    EXPECT_EQ (information.Version, 1);
    EXPECT_EQ (information.NumOfProg, 80);
    EXPECT_EQ (information.Date, "2016/11/09");
    EXPECT_EQ (information.Copyright, "VELM");

    juce::StringArray names;
    // addIfNotAlreadyThere leaves out repeated names, so the list reaches 80 only if all 80
    // programs have different names.
    for (int i = 0; i < 80; ++i)
        names.addIfNotAlreadyThere (presets.getPreset (0).getProgram (i).getName());
    EXPECT_EQ (names.size(), 80);
    // Index 80 is the first program after the 80 of the pack, and it has to hold the initial data.
    EXPECT_EQ (presets.getPreset (0).getProgram (80).getBlock(), x48061_data::ProgramData::getInitialBlock());

    // Installed once only; after uninstalling, the next start installs it again.
    EXPECT_TRUE (manager().installFactoryPresetIfNoneInstalled());
    EXPECT_EQ (manager().getNumPresets(), 1);
    // Uninstalling removes the preset folder itself, so the installation that follows has to
    // create it again.
    manager().uninstallAll();
    EXPECT_FALSE (presetFolder().exists());
    EXPECT_EQ (restart().getNumPresets(), 0);
    EXPECT_TRUE (manager().installFactoryPresetIfNoneInstalled());
    EXPECT_EQ (restart().getNumPresets(), 1);
}

TEST_F (PresetFileManagerTest, TheFactoryPackInstalledOnAnotherThreadReachesThisOne)
{
    // Start-up installs the pack on a thread of its own; the message thread
    // then reloads the presets from what it wrote.
    ASSERT_EQ (manager().getNumPresets(), 0);
    // The thread writes this flag without a lock. That is sound because join() returns before the
    // flag is read. The result is checked on the test's own thread, where ASSERT can end the test.
    bool installed = false;
    std::thread ([&] { installed = manager().installFactoryPresetIfNoneInstalled(); }).join();
    ASSERT_TRUE (installed);

    const auto file = presetFolder().getChildFile ("Factory Preset.itsrnpreset");
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    EXPECT_EQ (bytes, factoryPack()) << "the file is the pack's bytes";

    // Hands over the pack that the other thread left in the manager. It has to be taken before the
    // restart below, which destroys that manager.
    const auto handedOn = manager().takeInstalledPack (file);
    ASSERT_NE (handedOn, nullptr);
    EXPECT_EQ (handedOn->getInformation().DataID, "Factory Preset");
    EXPECT_EQ (restart().getNumPresets(), 1);
    EXPECT_EQ (manager().getDataID (0), "Factory Preset");

    // Bytes that are no preset file install nothing.
    EXPECT_FALSE (manager().installPresetData (juce::MemoryBlock ("no pack", 7)));
    // The failed installation leaves the list as it was.
    EXPECT_EQ (manager().getNumPresets(), 1);
}

TEST_F (PresetFileManagerTest, APackJustInstalledReachesTheNextReloadWithoutBeingReadAgain)
{
    ASSERT_TRUE (manager().installPresetFile (writePack ("pads.tsrnpreset", "velm.pads", "Pad One")));
    const auto installed = manager().getPresetFile (0);
    // Asking for another file gives null and must leave the kept pack in place, since the reload
    // below depends on it.
    EXPECT_EQ (manager().takeInstalledPack (writePack ("other.tsrnpreset", "velm.other")), nullptr) << "only for its own file";

    // The installed file is damaged behind the manager's back: the reload
    // right after the install still has the pack as it was read...
    ASSERT_TRUE (installed.replaceWithText ("not a pack"));
    auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();
    ASSERT_EQ (x48061_application::FileAccessProcessor().reloadPresetLibrary(), readNoError);
    ASSERT_EQ (presets.getNumPresets(), 1);
    EXPECT_EQ (presets.getPreset (0).getProgram (0).getName().trimEnd(), "Pad One");

    // ... once: the next reload reads the file.
    EXPECT_NE (x48061_application::FileAccessProcessor().reloadPresetLibrary(), readNoError);
    // The file was the one pack installed, so leaving it out empties the library.
    EXPECT_EQ (presets.getNumPresets(), 0);
}

TEST_F (PresetFileManagerTest, SameDataIDInOtherLetterCaseReplacesThePack)
{
    // The second pack differs from the first in the letter case of its DataID and in its program
    // name. The third call repeats the second, so a replacement by an equal pack is covered too.
    ASSERT_TRUE (manager().installPresetFile (writePack ("a.tsrnpreset", "My Pack", "First")));
    ASSERT_TRUE (manager().installPresetFile (writePack ("b.tsrnpreset", "MY PACK", "Second")));
    ASSERT_TRUE (manager().installPresetFile (writePack ("b.tsrnpreset", "MY PACK", "Second")));

    EXPECT_EQ (restart().getNumPresets(), 1);
    EXPECT_TRUE (manager().containsDataID ("my pack"));
    // The file keeps the name made from the first DataID, although its content now comes from the
    // second pack.
    EXPECT_EQ (manager().getPresetFile (0).getFileName(), "My Pack.itsrnpreset");

    // The installed file itself imports without being lost.
    ASSERT_TRUE (manager().installPresetFile (manager().getPresetFile (0)));
    ASSERT_EQ (x48061_application::FileAccessProcessor().reloadPresetLibrary(), readNoError);
    // The name comes back padded with spaces to 12 characters: six letters and six spaces.
    EXPECT_EQ (x48061_data::DataCenter::getInstance().getPresetLibrary().getPreset (0).getProgram (0).getName(), "Second      ");

    // Empty DataIDs share the file that is only the extension.
    ASSERT_TRUE (manager().installPresetFile (writePack ("c.tsrnpreset", "")));
    ASSERT_TRUE (manager().installPresetFile (writePack ("d.tsrnpreset", "")));
    // One entry is "My Pack"; the other is shared by both packs with an empty DataID, the second
    // replacing the first.
    EXPECT_EQ (manager().getNumPresets(), 2);
    EXPECT_EQ (manager().getPresetFile (1).getFileName(), ".itsrnpreset");
}

TEST_F (PresetFileManagerTest, DataIDCannotWriteOutsideThePresetFolder)
{
    // "~" at the start would be the home folder to JUCE.
    for (const auto* dataID : { "../../escaped", "..", "a/b\\c", "/absolute/path", "x:y*z?", "~tilde", "~" })
        ASSERT_TRUE (manager().installPresetFile (writePack ("hostile.tsrnpreset", dataID))) << dataID;

    // From "application data/Preset Data", the path "../../escaped" would lead to the temporary
    // folder itself. The next check covers a file that went up just one level.
    EXPECT_FALSE (folder.getFile ("escaped.itsrnpreset").exists());
    EXPECT_FALSE (folder.getFile ("application data").getChildFile ("escaped.itsrnpreset").exists());

    // Seven DataIDs were installed, and each must still have its own entry after a restart.
    ASSERT_EQ (restart().getNumPresets(), 7);
    juce::StringArray files;

    for (int i = 0; i < manager().getNumPresets(); ++i)
    {
        const auto file = manager().getPresetFile (i);
        EXPECT_EQ (file.getParentDirectory(), presetFolder()) << file.getFullPathName();
        files.addIfNotAlreadyThere (file.getFileName());
    }

    // Seven different names mean that no pack has overwritten another.
    EXPECT_EQ (files.size(), 7);
    // Each slash has become an underscore while the dots stay, so "../../escaped" turns into one
    // plain file name.
    EXPECT_EQ (manager().getPresetFile (0).getFileName(), ".._.._escaped.itsrnpreset");
    // Index 5 is "~tilde", counted from zero in the list above. Its first character is replaced,
    // so the name no longer starts with a tilde.
    EXPECT_EQ (manager().getPresetFile (5).getFileName(), "_tilde.itsrnpreset");

    // Two DataIDs that become the same file name keep files of their own.
    ASSERT_TRUE (manager().installPresetFile (writePack ("e.tsrnpreset", "a:b")));
    ASSERT_TRUE (manager().installPresetFile (writePack ("f.tsrnpreset", "a*b")));
    // These two follow the seven packs from above, so their indexes are 7 and 8.
    EXPECT_NE (manager().getPresetFile (7), manager().getPresetFile (8));
}

TEST_F (PresetFileManagerTest, ReloadLeavesOutPacksThatCannotBeReadAndKeepsTheRest)
{
    // The damage function receives the bytes of the installed pack and returns what is to replace
    // them. The expected result is that of the whole reload, which also loads the packs that are
    // still good.
    struct Case
    {
        const char* name;
        std::function<juce::MemoryBlock (const juce::MemoryBlock& goodPack)> damage;
        int expectedResult;
    };

    // Builds an archive that can be opened and holds just this document, so that the reader gets
    // past unpacking and fails on the content.
    const auto fileInformation = [] (const juce::String& document)
    {
        return FileTestSupport::buildArchive ({ { "FileInformation.xml", FileTestSupport::textBlock (document) } });
    };

    // The first two cases fail while the archive is opened; half a zip file lacks the directory at
    // its end. The other two differ in one detail each: the third has another root element with
    // the right product, the fourth has the right root element with another product.
    const Case cases[] = {
        { "unreadable bytes", [] (const juce::MemoryBlock&) { return FileTestSupport::textBlock ("damaged"); },
          readErrorFailedToUncompressZipFile },
        { "cut short", [] (const juce::MemoryBlock& good) { return juce::MemoryBlock (good.getData(), good.getSize() / 2); },
          readErrorFailedToUncompressZipFile },
        { "a format of a later version",
          [&] (const juce::MemoryBlock&) { return fileInformation ("<VelmPatchbook_Data_2><Product>tessarine</Product><Contents/></VelmPatchbook_Data_2>"); },
          readErrorInvalidXmlDocument },
        { "made for another instrument",
          [&] (const juce::MemoryBlock&) { return fileInformation ("<VelmPatchbook_Data><Product>other</Product><Contents/></VelmPatchbook_Data>"); },
          readErrorDifferentTargetDevice },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The instance goes first and the folder second, so the next manager() starts without
        // packs from the previous case.
        PresetFileManager::deleteInstance();
        presetFolder().deleteRecursively();

        ASSERT_TRUE (manager().installPresetFile (writePack ("one.tsrnpreset", "One")));
        ASSERT_TRUE (manager().installPresetFile (writePack ("two.tsrnpreset", "Two")));
        ASSERT_TRUE (manager().installPresetFile (writePack ("three.tsrnpreset", "Three")));
        // Index 1 is "Two", the middle pack. "One" before it and "Three" after it show that the
        // reload carries on past the damaged file.
        const auto damaged = manager().getPresetFile (1);
        FileTestSupport::writeFile (damaged, c.damage (FileTestSupport::readFile (damaged)));

        // The reload reports the error even though it has loaded the other two packs.
        EXPECT_EQ (x48061_application::FileAccessProcessor().reloadPresetLibrary(), c.expectedResult);
        const auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();
        ASSERT_EQ (presets.getNumPresets(), 2);
        EXPECT_EQ (presets.getPreset (0).getInformation().DataID, "One");
        EXPECT_EQ (presets.getPreset (1).getInformation().DataID, "Three");

        // Installing another pack beside the damaged one succeeds and lists it.
        EXPECT_EQ (x48061_application::FileAccessProcessor().importPresetFile (writePack ("four.tsrnpreset", "Four")), readNoError);
        // The import has brought the library up to date itself, as no reload is called in between.
        ASSERT_EQ (presets.getNumPresets(), 3);
        EXPECT_EQ (presets.getPreset (2).getInformation().DataID, "Four");
    }

    // Unreadable files are not installed; a damaged index is made again
    // from the packs that can be read.
    EXPECT_EQ (x48061_application::FileAccessProcessor().importPresetFile (folder.getFile ("missing.tsrnpreset")),
               readErrorFailedToImportPresetData);
    FileTestSupport::writeFile (presetFolder().getChildFile ("PresetFileInformation.xml"), FileTestSupport::textBlock ("<broken"));
    // The last case left "One", "Three", "Four" and the damaged "Two" in the folder. The rebuilt
    // index leaves out "Two", which makes three.
    EXPECT_EQ (restart().getNumPresets(), 3);
}

TEST_F (PresetFileManagerTest, WritesInThePresetFolderReplaceLinksAndNeverWriteThroughThem)
{
    ASSERT_TRUE (manager().installPresetFile (writePack ("one.tsrnpreset", "One")));
    const auto index = presetFolder().getChildFile (PresetFileManager::indexFileName);
    // The old file has to be deleted first, because symlink fails when the name is already taken.
    const auto link = [] (const juce::File& at, const juce::File& target)
    {
        at.deleteFile();
        ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), at.getFullPathName().toRawUTF8()), 0);
    };

    // A link to an index kept elsewhere is read, and the next install puts
    // a file of the folder's own in its place.
    const auto indexElsewhere = folder.getFile ("index elsewhere.xml");
    ASSERT_TRUE (index.copyFileTo (indexElsewhere));
    // Taken before the installations below, which write the index again. If they wrote through the
    // link, these bytes would no longer match.
    const auto indexBytes = FileTestSupport::readFile (indexElsewhere);
    link (index, indexElsewhere);
    ASSERT_EQ (restart().getNumPresets(), 1);
    EXPECT_EQ (manager().getIndexState(), PresetFileManager::IndexState::read);

    // A link as the file of a new pack, and as the file of an installed one.
    const auto userFile = folder.getFile ("user's notes.txt");
    FileTestSupport::writeFile (userFile, FileTestSupport::textBlock ("keep me"));
    // This is the file name that the manager will choose for the DataID "Two", so the link lies
    // exactly where the new pack has to go.
    link (presetFolder().getChildFile ("Two.itsrnpreset"), userFile);
    ASSERT_TRUE (manager().installPresetFile (writePack ("two.tsrnpreset", "Two")));
    link (manager().getPresetFile (0), userFile);
    ASSERT_TRUE (manager().installPresetFile (writePack ("one again.tsrnpreset", "One")));

    EXPECT_EQ (FileTestSupport::readFile (indexElsewhere), indexBytes);
    EXPECT_EQ (userFile.loadFileAsString(), "keep me");

    // Covers the index and both packs: each has to be a real file now, with no link left in its
    // place.
    for (const auto& written : { index, manager().getPresetFile (0), manager().getPresetFile (1) })
    {
        EXPECT_FALSE (written.isSymbolicLink()) << written.getFileName();
        EXPECT_TRUE (written.existsAsFile()) << written.getFileName();
    }

    // A link to a file that is no index: the link goes aside, its target stays.
    link (index, userFile);
    // The text file is no index, so the two packs are found again from their own files.
    EXPECT_EQ (restart().getNumPresets(), 2);
    EXPECT_EQ (manager().getIndexState(), PresetFileManager::IndexState::damaged);
    EXPECT_EQ (userFile.loadFileAsString(), "keep me");
    // The link itself was moved aside; a copy of its target would be an ordinary file.
    EXPECT_TRUE (presetFolder().getChildFile ("PresetFileInformation.xml.damaged").isSymbolicLink());
    EXPECT_FALSE (index.isSymbolicLink());
}

TEST_F (PresetFileManagerTest, AMissingOrDamagedIndexIsMadeAgainFromThePackFiles)
{
    // A null report means that the wording is not compared for that case, though some report must
    // still be given.
    struct Case
    {
        const char* name;
        std::function<void (const juce::File& index)> harm;
        PresetFileManager::IndexState state;
        const char* report;
    };

    // The two packs named in the reports are the factory pack and "Mine". A missing index counts
    // as rebuilt, while one that is there but unusable counts as damaged.
    const Case cases[] = {
        { "missing", [] (const juce::File& index) { index.deleteFile(); }, PresetFileManager::IndexState::rebuilt,
          "The list of installed presets was missing. It was made again from the files in the preset folder (preset packs: 2)." },
        { "not XML", [] (const juce::File& index) { FileTestSupport::writeFile (index, FileTestSupport::textBlock ("<Preset><Da")); },
          PresetFileManager::IndexState::damaged,
          "The list of installed presets could not be read. It was made again from the files in the preset folder "
          "(preset packs: 2); the old list was kept as \"PresetFileInformation.xml.damaged\"." },
        { "another document", [] (const juce::File& index) { FileTestSupport::writeFile (index, FileTestSupport::textBlock ("<PreferencesData/>")); },
          PresetFileManager::IndexState::damaged, nullptr },
        { "a folder", [] (const juce::File& index) { index.deleteFile(); index.createDirectory(); },
          PresetFileManager::IndexState::damaged, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PresetFileManager::deleteInstance();
        presetFolder().deleteRecursively();
        ASSERT_TRUE (manager().installFactoryPresetIfNoneInstalled());
        ASSERT_TRUE (manager().installPresetFile (writePack ("mine.tsrnpreset", "Mine", "My Sound")));
        const auto index = presetFolder().getChildFile (PresetFileManager::indexFileName);
        c.harm (index);
        // Read before the restart, which moves the harmed index away. The cases that leave no
        // ordinary file get an empty block.
        const auto harmed = index.existsAsFile() ? FileTestSupport::readFile (index) : juce::MemoryBlock();

        // The user's pack survives the start, and the factory pack is not
        // installed a second time.
        ASSERT_EQ (restart().getNumPresets(), 2);
        // The result is true although nothing is added: it says that a preset is installed, not
        // that this call installed one.
        ASSERT_TRUE (manager().installFactoryPresetIfNoneInstalled());
        EXPECT_EQ (manager().getNumPresets(), 2);
        EXPECT_TRUE (manager().containsDataID ("Mine"));
        EXPECT_TRUE (manager().containsDataID ("Factory Preset"));
        EXPECT_EQ (manager().getIndexState(), c.state);

        const auto report = manager().takeIndexRepairReport();
        // The null test comes first, so the text is compared just for the cases that give one.
        EXPECT_TRUE (c.report == nullptr || report == c.report) << report;
        EXPECT_TRUE (report.isNotEmpty());
        EXPECT_TRUE (manager().takeIndexRepairReport().isEmpty()) << "told once";

        const auto kept = presetFolder().getChildFile ("PresetFileInformation.xml.damaged");
        // After a missing index there is no old list to keep, so the file set aside exists for the
        // damaged cases alone.
        EXPECT_EQ (kept.exists(), c.state == PresetFileManager::IndexState::damaged);

        // In the folder case the kept item is a directory, which has no bytes to compare.
        if (kept.existsAsFile())
        {
            EXPECT_EQ (FileTestSupport::readFile (kept), harmed);
        }

        // The index was written again: the next start has nothing to tell.
        EXPECT_EQ (restart().getNumPresets(), 2);
        EXPECT_EQ (manager().getIndexState(), PresetFileManager::IndexState::read);
        EXPECT_TRUE (manager().takeIndexRepairReport().isEmpty());
    }

    // A first start, and the start after "Uninstall all", have nothing to tell.
    manager().uninstallAll();
    EXPECT_EQ (restart().getNumPresets(), 0);
    EXPECT_EQ (manager().getIndexState(), PresetFileManager::IndexState::read);
    EXPECT_TRUE (manager().takeIndexRepairReport().isEmpty());
}

TEST_F (PresetFileManagerTest, IndexEntriesThatNameNoPackFileAreDropped)
{
    ASSERT_TRUE (manager().installPresetFile (writePack ("one.tsrnpreset", "One")));
    ASSERT_TRUE (manager().installPresetFile (writePack ("two.tsrnpreset", "Two")));

    // 10,000 entries: dead ones, and the living ones listed again.
    juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tessarine_PresetInformation>\n");

    // The living entries are at 0, 2500, 5000 and 7500: "One" at 0 and 5000, "Two" at 2500 and
    // 7500. The other 9,996 name files that do not exist.
    for (int i = 0; i < 10000; ++i)
    {
        const auto living = i % 2500 == 0;
        const juce::String dataID = living ? (i % 5000 == 0 ? "One" : "Two") : "Gone " + juce::String (i);
        // The file name is the DataID plus the extension, which matches the files that the two
        // installations above created.
        text << "<Preset><DataID>" << dataID << "</DataID><File>" << dataID << ".itsrnpreset</File></Preset>\n";
    }

    text << "</tessarine_PresetInformation>\n";
    FileTestSupport::writeFile (presetFolder().getChildFile (PresetFileManager::indexFileName), FileTestSupport::textBlock (text));

    // Each pack remains once, in the order of its first entry. Dropping the rest does not make the
    // index count as damaged.
    ASSERT_EQ (restart().getNumPresets(), 2);
    EXPECT_EQ (manager().getIndexState(), PresetFileManager::IndexState::read);
    EXPECT_EQ (manager().getDataID (0), "One");
    EXPECT_EQ (manager().getDataID (1), "Two");
    // A dead entry that was still listed would make the reload try a file that does not exist.
    ASSERT_EQ (x48061_application::FileAccessProcessor().reloadPresetLibrary(), readNoError);
    EXPECT_EQ (x48061_data::DataCenter::getInstance().getPresetLibrary().getNumPresets(), 2);
}
} // namespace
