/*
 * Records events with program and scale blocks in a HistoryStore and checks what its queries give
 * back. Every recorded event becomes a snapshot, while equal contents share one version, so the
 * two lists grow at different rates. The tests also reopen a database, start on a damaged one, try
 * places that cannot hold one and look up the default path. Each store works on a path inside the
 * fixture's temporary folder.
 */
#include "file/history/HistoryStore.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using file::HistoryEvent;
using file::HistoryRecord;
using file::HistoryStore;

HistoryRecord program (int number, const juce::String& name, uint8_t fill)
{
    // The new block is uninitialised, so the fill sets all 448 bytes. Records with the same fill
    // have the same content, whatever the event.
    juce::MemoryBlock bytes (448);
    bytes.fillWith (fill);
    return { "program", number, name, bytes };
}

HistoryEvent received (std::vector<HistoryRecord> records)
{
    return { "received", {}, "tessarine (virtual)", 1, std::move (records) };
}

class HistoryStoreTest : public ::testing::Test
{
protected:
    // The history folder in this path is not created by the fixture; in the first test the store
    // has to make it itself.
    juce::File databaseFile() const { return folder.getFile ("history/history.sqlite"); }

    test::TemporaryFolder folder;
};

TEST_F (HistoryStoreTest, TheSameContentTwiceIsOneVersionSeenTwice)
{
    HistoryStore store (databaseFile());
    ASSERT_TRUE (store.getProblem().isEmpty()) << store.getProblem();

    // Four records in three events, but only three contents: fills 1 and 2, then 1 again, then 3.
    // This gives three versions and three snapshots.
    ASSERT_TRUE (store.record (received ({ program (5, "Warm Bass", 1), program (6, "Lead", 2) })));
    ASSERT_TRUE (store.record (received ({ program (5, "Warm Bass", 1) })));
    ASSERT_TRUE (store.record ({ "saved", "/tmp/a.tsrnlib", {}, -1, { program (5, "Warm Bass 2", 3) } }));

    const auto versions = store.findVersions ({});
    ASSERT_EQ (versions.size(), 3u);
    // The newest version comes first.
    EXPECT_EQ (versions[0].name, "Warm Bass 2");
    EXPECT_EQ (versions[0].event, "saved");
    EXPECT_EQ (versions[0].file, "/tmp/a.tsrnlib");
    EXPECT_EQ (versions[0].device, "");
    // 64 characters are the length of a 256-bit hash in hexadecimal.
    EXPECT_EQ (versions[0].hash.length(), 64);

    // The name matches in any letter case and also as a part of a longer name, so "warm bass"
    // finds "Warm Bass 2" as well as "Warm Bass".
    const auto warmBass = store.findVersions ({ "program", 5, "warm bass", {}, -1 });
    ASSERT_EQ (warmBass.size(), 2u);
    EXPECT_EQ (warmBass[1].name, "Warm Bass");
    EXPECT_EQ (warmBass[1].event, "received");
    EXPECT_EQ (warmBass[1].device, "tessarine (virtual)");

    // Empty texts and the number 0 filter nothing. With 2 as the last value, two of the three
    // versions come back; -1 holds none back.
    EXPECT_EQ (store.findVersions ({ {}, 0, "LEAD", {}, -1 }).size(), 1u);
    EXPECT_EQ (store.findVersions ({ {}, 0, {}, "/tmp/a.tsrnlib", -1 }).size(), 1u);
    EXPECT_EQ (store.findVersions ({ {}, 0, {}, {}, 2 }).size(), 2u);
    EXPECT_TRUE (store.findVersions ({ "scale", 0, {}, {}, -1 }).empty());

    const auto snapshots = store.findSnapshots();
    ASSERT_EQ (snapshots.size(), 3u);
    // The oldest snapshot is last. It is the event that carried programs 5 and 6.
    EXPECT_EQ (snapshots[2].records, 2);
    EXPECT_EQ (snapshots[0].event, "saved");
}

TEST_F (HistoryStoreTest, AVersionAndASnapshotGiveBackTheExactBytes)
{
    auto first = program (1, "One", 0);
    // A block of zeros with one value in its very last byte: code that took it for text or cut it
    // short would lose that byte.
    static_cast<uint8_t*> (first.bytes.getData())[447] = 0x7f;
    const HistoryRecord scale { "scale", 2, {}, juce::MemoryBlock (384, true) };

    // Declared outside the block, because the id has to outlive the first store. That store is
    // gone before the second one opens, so the bytes checked below come from the disk.
    juce::int64 versionId = 0;
    {
        HistoryStore store (databaseFile());
        ASSERT_TRUE (store.record (received ({ first, scale })));
        versionId = store.findVersions ({ "program", 1, {}, {}, -1 }).at (0).id;
    }

    const HistoryStore reopened (databaseFile());
    const auto version = reopened.getVersionRecord (versionId);
    ASSERT_TRUE (version.has_value());
    EXPECT_EQ (version->bytes, first.bytes);
    EXPECT_EQ (version->name, "One");
    EXPECT_FALSE (reopened.getVersionRecord (versionId + 1000).has_value());

    const auto records = reopened.getSnapshotRecords (reopened.findSnapshots().at (0).id);
    ASSERT_TRUE (records.has_value());
    ASSERT_EQ (records->size(), 2u);
    // Records keep the order in which the event listed them.
    EXPECT_EQ ((*records)[1].kind, "scale");
    EXPECT_EQ ((*records)[1].number, 2);
    EXPECT_EQ ((*records)[1].bytes, scale.bytes);
    EXPECT_FALSE (reopened.getSnapshotRecords (99).has_value());
}

TEST_F (HistoryStoreTest, ADamagedDatabaseIsMovedAsideAndANewOneStarted)
{
    // The text file needs its folder now, before a store exists that could create it.
    ASSERT_TRUE (databaseFile().getParentDirectory().createDirectory());
    // 15 characters 400 times make 6000 bytes, far more than SQLite's 100-byte header, but without
    // its opening signature.
    ASSERT_TRUE (databaseFile().replaceWithText (juce::String::repeatedString ("not a database ", 400)));

    HistoryStore store (databaseFile());
    EXPECT_TRUE (store.getProblem().isEmpty()) << store.getProblem();
    EXPECT_TRUE (store.record (received ({ program (1, "One", 1) })));
    EXPECT_EQ (store.findVersions ({}).size(), 1u);

    // The old contents survive under the name with .damaged added.
    const auto aside = databaseFile().getSiblingFile ("history.sqlite.damaged");
    EXPECT_TRUE (aside.loadFileAsString().startsWith ("not a database"));
}

TEST_F (HistoryStoreTest, AnUnusablePlaceGivesAProblemAndNoRecording)
{
    // A file where the folder should be, and a folder where the database should be.
    ASSERT_TRUE (folder.getFile ("history").replaceWithText ("in the way"));
    ASSERT_TRUE (folder.getFile ("folder/history.sqlite").createDirectory());

    // Without a usable database the queries still have to return empty lists, and record reports
    // the failure by false.
    for (const auto& place : { databaseFile(), folder.getFile ("folder/history.sqlite") })
    {
        HistoryStore store (place);
        EXPECT_TRUE (store.getProblem().isNotEmpty()) << place.getFullPathName();
        EXPECT_FALSE (store.record (received ({ program (1, "One", 1) })));
        EXPECT_TRUE (store.findVersions ({}).empty());
        EXPECT_TRUE (store.findSnapshots().empty());
    }
}

TEST_F (HistoryStoreTest, TheDefaultPlaceFollowsTheDataHome)
{
    // The variable belongs to the whole process, so it is put back at the end for the tests that
    // run later.
    const auto saved = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    ::setenv ("XDG_DATA_HOME", folder.getFolder().getFullPathName().toRawUTF8(), 1);
    // EXPECT and not ASSERT, so that a failure still reaches the lines that restore the variable.
    EXPECT_EQ (HistoryStore::getDefaultFile(), folder.getFile ("tessarine-patchbook/history.sqlite"));
    ::setenv ("XDG_DATA_HOME", "relative", 1);
    // A relative path does not count as a data home; the default below the user's home folder is
    // used.
    EXPECT_EQ (HistoryStore::getDefaultFile(), home.getChildFile (".local/share/tessarine-patchbook/history.sqlite"));

    if (saved.isEmpty())
        ::unsetenv ("XDG_DATA_HOME");
    else
        ::setenv ("XDG_DATA_HOME", saved.toRawUTF8(), 1);
}
} // namespace
