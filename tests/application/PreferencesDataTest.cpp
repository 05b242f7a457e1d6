/*
 * Checks how preferences travel between the XML file, the PreferencesData singleton and the parts
 * that follow them, such as MIDI port settings and list fonts. Many tests plant a file, let
 * getInstance() read it, and compare the typed getters or the text written on deletion. The
 * instance reads the file when it is created and writes it when it is deleted, so the order of
 * planting, creating and deleting decides what a test sees. The change broadcaster is a singleton
 * too and notifies through the message loop, so a local observer has to be removed before it goes
 * out of scope.
 */
#include "PreferencesTestFolder.h"

#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/preferences/PreferencesDataUpdater.h"
#include "support/MessageLoop.h"

#include <functional>
#include <limits>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using x48061_preferences::PreferencesData;
namespace Keys = x48061_preferences::PreferencesKeys;

class PreferencesDataTest : public ::testing::Test
{
protected:
    // Has to run before getInstance() creates the object, which reads the file at that moment. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void writeFile (const juce::String& text) { ASSERT_TRUE (folder.getFile().replaceWithText (text)); }

    /** Deletes the instance, which writes the file, and returns the file's text. */
    juce::String writeAtShutdown()
    {
        // A later getInstance() makes a new object from the file just written, so references
        // obtained before this call must not be used again.
        PreferencesData::deleteInstance();
        return folder.getFile().loadFileAsString();
    }

    // Built before the test body runs: it deletes any instance left over and redirects the
    // preferences folder, so the first getInstance() of a test reads from here. Its destructor
    // deletes the instance while the folder still exists, because the instance writes its file
    // then.
    test::PreferencesTestFolder folder;
};

TEST_F (PreferencesDataTest, FreshStartWritesTheDefaultsInTheSystemsXmlForm)
{
    ASSERT_FALSE (folder.getFile().exists());
    PreferencesData::getInstance().addStartupDefaults();

    // The whole text is compared, so the CRLF line ends, the blank line after the declaration, the
    // indent of two spaces and the order of the defaults are all fixed by this test. Empty strings
    // are written as keys with an empty Value, not left out.
    EXPECT_EQ (writeAtShutdown(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "\r\n"
                                  "<PreferencesData>\r\n"
                                  "  <MidiPortAutoScan Value=\"1\"/>\r\n"
                                  "  <AutoReceive Value=\"1\"/>\r\n"
                                  "  <WarnBeforeWriting Value=\"1\"/>\r\n"
                                  "  <MidiInPort Value=\"\"/>\r\n"
                                  "  <MidiOutPort Value=\"\"/>\r\n"
                                  "  <LastSavedFolder Value=\"\"/>\r\n"
                                  "  <ShowPresetWindow Value=\"0\"/>\r\n"
                                  "  <ProgramListHeight Value=\"25\"/>\r\n"
                                  "</PreferencesData>\r\n");
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1)
        << "no temporary file is left behind";
}

TEST_F (PreferencesDataTest, DefaultsKeepWhatTheFileHolds)
{
    writeFile ("<PreferencesData><AutoReceive Value=\"0\"/><ProgramListHeight Value=\"35\"/>"
               "<MainWindowPositionX Value=\"120\"/></PreferencesData>");

    auto& preferences = PreferencesData::getInstance();
    preferences.addStartupDefaults();

    // Each fallback passed here differs from the expected value, so a key that was lost or never
    // added cannot pass by way of its fallback.
    EXPECT_FALSE (preferences.getBool (Keys::autoReceive, true));
    EXPECT_EQ (preferences.getInt (Keys::programListHeight, 0), 35);
    EXPECT_EQ (preferences.getInt (Keys::mainWindowPositionX, -1), 120);
    EXPECT_TRUE (preferences.getBool (Keys::midiPortAutoScan, false));

    const auto document = juce::parseXML (writeAtShutdown());
    ASSERT_NE (document, nullptr);
    // The file holds three keys. Two of the eight defaults, AutoReceive and ProgramListHeight, are
    // among them, so six are appended: 3 + 6 = 9. The first one appended is MidiPortAutoScan, at
    // index 3.
    EXPECT_EQ (document->getNumChildElements(), 9) << "existing keys first, missing defaults appended";
    EXPECT_EQ (document->getChildElement (0)->getTagName(), "AutoReceive");
    EXPECT_EQ (document->getChildElement (3)->getTagName(), "MidiPortAutoScan");
}

TEST_F (PreferencesDataTest, ValuesReadByTheirTypeRules)
{
    writeFile ("<PreferencesData>"
               "<A Value=\"yes\"/><B Value=\"0\"/><C Value=\"no\"/><D Value=\"  true\"/><E Value=\"Y\"/>"
               "<F Value=\"\"/><G/><H Value=\"42\"/><I Value=\"-7\"/><J Value=\"MIDI Port 1\"/>"
               "</PreferencesData>");

    const auto& preferences = PreferencesData::getInstance();

    struct BoolCase
    {
        const char* key;
        bool defaultValue;
        bool expected;
    };

    // Text starting with y, Y or, after blanks, true counts as true; "0", "no" and the empty text
    // count as false. An empty Value is still a value, so it gives false although the default is
    // true, while an element with no Value attribute and a missing element both give the default.
    for (const auto& c : { BoolCase { "A", false, true }, BoolCase { "B", true, false }, BoolCase { "C", true, false },
                           BoolCase { "D", false, true }, BoolCase { "E", false, true }, BoolCase { "F", true, false },
                           BoolCase { "G", true, true }, BoolCase { "G", false, false },
                           BoolCase { "Missing", true, true } })
        EXPECT_EQ (preferences.getBool (c.key, c.defaultValue), c.expected) << c.key;

    EXPECT_EQ (preferences.getInt ("H", 0), 42);
    EXPECT_EQ (preferences.getInt ("i", 0), -7) << "keys are found without regard to case";
    // The element exists but has no Value attribute, so the fallback 25 is returned and not 0.
    EXPECT_EQ (preferences.getInt ("G", 25), 25);
    EXPECT_EQ (preferences.getString ("J", {}), "MIDI Port 1");
    EXPECT_EQ (preferences.getString ("Missing", "fallback"), "fallback");
}

TEST_F (PreferencesDataTest, SettersStoreTextAndNeverDuplicateAKey)
{
    auto& preferences = PreferencesData::getInstance();
    preferences.setBool (Keys::autoReceive, false);
    preferences.setInt ("mainwindowwidth", 840);
    preferences.setString (Keys::midiInPort, "tessarine <MIDI> & \"IN\"");
    // Meets the key stored above as "mainwindowwidth": the value becomes 900, while the element
    // keeps its first spelling and its place. The default of 1 that follows changes nothing,
    // because the key already has a value.
    preferences.setInt ("MainWindowWidth", 900);
    preferences.setDefaultInt ("MainWindowWidth", 1);

    EXPECT_EQ (writeAtShutdown(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "\r\n"
                                  "<PreferencesData>\r\n"
                                  "  <AutoReceive Value=\"0\"/>\r\n"
                                  "  <mainwindowwidth Value=\"900\"/>\r\n"
                                  "  <MidiInPort Value=\"tessarine &lt;MIDI&gt; &amp; &quot;IN&quot;\"/>\r\n"
                                  "</PreferencesData>\r\n");

    // The instance was deleted above, so this one is read from the file and shows that the escaped
    // characters come back unchanged.
    EXPECT_EQ (PreferencesData::getInstance().getString (Keys::midiInPort, {}), "tessarine <MIDI> & \"IN\"");
}

TEST_F (PreferencesDataTest, UnreadableFilesGiveTheDefaultsAndAreRewritten)
{
    // An empty file, a file cut off inside a tag, plain text, and sound XML under a foreign root.
    // Where AutoReceive appears it is 0, the opposite of the default, so a value taken from such a
    // file would show.
    for (const auto* text : { "", "<PreferencesData><AutoReceive Value=\"0\"", "not xml at all",
                              "<OtherRoot><AutoReceive Value=\"0\"/></OtherRoot>" })
    {
        writeFile (text);

        auto& preferences = PreferencesData::getInstance();
        preferences.addStartupDefaults();
        // The fallback is false, so true can only come from the default that addStartupDefaults()
        // stored.
        EXPECT_TRUE (preferences.getBool (Keys::autoReceive, false)) << text;

        const auto document = juce::parseXML (writeAtShutdown());
        ASSERT_NE (document, nullptr) << text;
        EXPECT_TRUE (document->hasTagName ("PreferencesData"));
        EXPECT_EQ (document->getNumChildElements(), 8) << text;
    }
}

TEST_F (PreferencesDataTest, StoredNumbersAreClampedToTheirRanges)
{
    struct Case
    {
        const char* key;
        const char* stored;
        int read;
    };

    // Window sizes are held to 0 to 32767, positions to no less than -32767, and the row height to
    // 20 to 40. 4294967396 is 2^32 + 100: cut to 32 bits it would read as a plausible height of
    // 100, but it has to give 32767. A key without a range of its own is still limited to what an
    // int can hold.
    const Case cases[] = {
        { Keys::presetWindowHeight, "1000000000", 32767 },
        { Keys::presetWindowWidth, "2147483647", 32767 },
        { Keys::presetWindowWidth, "99999999999999", 32767 },
        { Keys::presetWindowHeight, "-5", 0 },
        { Keys::mainWindowHeight, "4294967396", 32767 },
        { Keys::mainWindowPositionX, "-2147483648", -32767 },
        { Keys::presetWindowPositionY, "120", 120 },
        { Keys::programListHeight, "1000", 40 },
        { Keys::programListHeight, "0", 20 },
        { Keys::programListHeight, "27", 27 },
        { "SomethingElse", "99999999999", std::numeric_limits<int>::max() },
    };

    for (const auto& c : cases)
    {
        writeFile (juce::String ("<PreferencesData><") + c.key + " Value=\"" + c.stored + "\"/></PreferencesData>");
        PreferencesData::deleteInstance();
        // The fallback -99 is none of the expected results, so a key that is not found cannot
        // pass.
        EXPECT_EQ (PreferencesData::getInstance().getInt (c.key, -99), c.read) << c.key << " " << c.stored;
        // Deletion writes the file, so it has to come before the next case plants its own;
        // otherwise the old values would replace the planted text.
        PreferencesData::deleteInstance();
    }
}

TEST_F (PreferencesDataTest, AFileThatCannotBeReadIsMovedAsideAndTheDefaultsAreUsed)
{
    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> plant;
        // True when the file itself was a link: the link is moved aside as a link, and its target
        // is not copied.
        bool keptAsLink;
    };

    const Case cases[] = {
        { "a million nested elements",
          [] (const juce::File& file)
          {
              // The elements are never closed, so the text is about three million characters of
              // ever deeper nesting. A parser that recursed once for each element would need a
              // million levels of stack.
              juce::MemoryOutputStream text;
              text << "<PreferencesData><AutoReceive Value=\"0\"/>";

              for (int i = 0; i < 1000000; ++i)
                  text << "<a>";

              ASSERT_TRUE (file.replaceWithData (text.getData(), text.getDataSize()));
          },
          false },
        { "nested deeper than any preferences", [] (const juce::File& file)
          {
              juce::String text ("<PreferencesData><AutoReceive Value=\"0\"/>");

              for (int i = 0; i < 100; ++i)
                  text << "<a>";

              // Every element is closed again, so this text is well-formed and its depth alone is
              // the reason to turn it down.
              for (int i = 0; i < 100; ++i)
                  text << "</a>";

              ASSERT_TRUE (file.replaceWithText (text + "</PreferencesData>"));
          },
          false },
        { "a link to an endless device",
          [] (const juce::File& file) { ASSERT_EQ (::symlink ("/dev/zero", file.getFullPathName().toRawUTF8()), 0); }, true },
        { "not XML", [] (const juce::File& file) { ASSERT_TRUE (file.replaceWithText ("<PreferencesData><AutoRe")); }, false },
    };

    const auto damaged = folder.getFile().getSiblingFile ("PreferencesData.xml.damaged");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PreferencesData::deleteInstance();
        // The previous case left a freshly written file and a damaged one. symlink() fails when
        // the name is taken, and an old damaged file would satisfy the check below even if nothing
        // had been moved aside.
        folder.getFile().deleteFile();
        damaged.deleteFile();
        c.plant (folder.getFile());

        auto& preferences = PreferencesData::getInstance();
        preferences.addStartupDefaults();
        EXPECT_TRUE (preferences.getBool (Keys::autoReceive, false)) << "the default, not the file's value";
        EXPECT_TRUE (damaged.existsAsFile() || damaged.isSymbolicLink());
        EXPECT_EQ (damaged.isSymbolicLink(), c.keptAsLink);

        // The defaults are written as a file of the folder's own.
        const auto document = juce::parseXML (writeAtShutdown());
        ASSERT_NE (document, nullptr);
        EXPECT_EQ (document->getNumChildElements(), 8);
        // Had the link stayed in place, the defaults would have been written through it to the
        // device.
        EXPECT_FALSE (folder.getFile().isSymbolicLink());
    }
}

TEST_F (PreferencesDataTest, FailedSaveIsReportedAndLeavesNoTemporaryFile)
{
    // Nothing can replace a folder that holds a file.
    ASSERT_TRUE (folder.getFile().getChildFile ("keep").create());

    auto& preferences = PreferencesData::getInstance();
    preferences.setBool (Keys::autoReceive, false);

    EXPECT_FALSE (preferences.save());
    EXPECT_TRUE (folder.getFile().getChildFile ("keep").existsAsFile());
    // The search does not go into subfolders, so the one entry is the folder standing in the
    // file's place; a temporary file left by the failed save would make two.
    EXPECT_EQ (folder.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (PreferencesDataTest, SaveReplacesTheFileAndLoadReadsItBack)
{
    writeFile ("<PreferencesData><AutoReceive Value=\"1\"/></PreferencesData>");

    auto& preferences = PreferencesData::getInstance();
    preferences.setBool (Keys::autoReceive, false);
    ASSERT_TRUE (preferences.save());

    // Changes the value in memory only. load() has to drop it for the saved false, and the
    // fallback true makes a missing key fail too.
    preferences.setBool (Keys::autoReceive, true);
    preferences.load();
    EXPECT_FALSE (preferences.getBool (Keys::autoReceive, true));
}

// Several observers write their identity into one shared log, so the log shows the order of the
// calls as well as their number. The log is held by reference and has to outlive the observers.
class RecordingObserver : public application::PreferencesDataChangeBroadcasterObserver
{
public:
    RecordingObserver (std::vector<int>& log, int id) : calls (log), identity (id) {}
    void preferencesDataChanged() override { calls.push_back (identity); }

private:
    std::vector<int>& calls;
    int identity;
};

TEST (PreferencesDataChangeBroadcasterTest, TriggersWithinOneTurnGiveOneNotificationInRegistrationOrder)
{
    auto& broadcaster = application::PreferencesDataChangeBroadcaster::getInstance();
    std::vector<int> calls;
    RecordingObserver first (calls, 1), second (calls, 2);
    // The second observer is registered first, so the expected { 2, 1 } follows the registration
    // and neither the identities nor the order of construction.
    broadcaster.addListener (&second);
    broadcaster.addListener (&first);

    juce::ChangeBroadcaster source;
    source.addChangeListener (&broadcaster);

    broadcaster.trigger();
    broadcaster.trigger();
    // Calls the broadcaster at once, yet the observers still wait for the message loop. This makes
    // three triggers in one turn, which have to end in one call to each observer.
    source.sendSynchronousChangeMessage();
    EXPECT_TRUE (calls.empty()) << "observers hear of changes asynchronously";

    test::runMessageLoopFor (50);
    EXPECT_EQ (calls, (std::vector<int> { 2, 1 }));

    source.removeChangeListener (&broadcaster);
    broadcaster.removeListener (&first);
    broadcaster.removeListener (&second);
}

class MockMidiPortSettings : public midi::MidiPortSettingsTarget
{
public:
    MOCK_METHOD (void, setAutoScan, (bool), (override));
    MOCK_METHOD (void, setInputPortName, (const juce::String&), (override));
    MOCK_METHOD (void, setOutputPortName, (const juce::String&), (override));
};

TEST_F (PreferencesDataTest, PortSettingsFollowTheAutomaticScanChoice)
{
    auto& preferences = PreferencesData::getInstance();
    preferences.setString (Keys::midiInPort, "In A");
    preferences.setString (Keys::midiOutPort, "Out B");

    {
        ::testing::StrictMock<MockMidiPortSettings> deviceManager;
        // The scan key was never set, so this also shows that scanning is on by default.
        // StrictMock turns a call with a port name into a failure, since stored names must not be
        // applied while scanning is on.
        EXPECT_CALL (deviceManager, setAutoScan (true));
        x48061_preferences::PreferencesDataUpdater().applyMidiPortSettings (deviceManager);
    }

    preferences.setBool (Keys::midiPortAutoScan, false);
    {
        ::testing::StrictMock<MockMidiPortSettings> deviceManager;
        ::testing::InSequence order;
        // Scanning has to be off before the names are passed on, and InSequence fails if the order
        // changes.
        EXPECT_CALL (deviceManager, setAutoScan (false));
        EXPECT_CALL (deviceManager, setInputPortName (juce::String ("In A")));
        EXPECT_CALL (deviceManager, setOutputPortName (juce::String ("Out B")));
        x48061_preferences::PreferencesDataUpdater().applyMidiPortSettings (deviceManager);
    }
}

TEST_F (PreferencesDataTest, ListFontsFollowTheRowHeightAndTheViewsHearOfIt)
{
    auto& fonts = ui::FontLibrary::getInstance();
    fonts.registerNamedFonts();

    std::vector<int> calls;
    RecordingObserver observer (calls, 1);
    application::PreferencesDataChangeBroadcaster::getInstance().addListener (&observer);

    // The font height follows the row height by a factor of 0.6 as a whole number: 20 gives 12, 27
    // gives 16.2 and so 16, 40 gives 24.
    for (const auto& [rowHeight, expectedFontHeight] : { std::pair { 20, 12.0f }, std::pair { 27, 16.0f },
                                                         std::pair { 40, 24.0f } })
    {
        PreferencesData::getInstance().setInt (Keys::programListHeight, rowHeight);
        x48061_preferences::PreferencesDataUpdater().applyListSizes();

        EXPECT_FLOAT_EQ (fonts.getFont ("ProgramListName").getHeight(), expectedFontHeight) << rowHeight;
        EXPECT_FLOAT_EQ (fonts.getFont ("PresetListItemProgram").getHeight(), expectedFontHeight) << rowHeight;
        EXPECT_FLOAT_EQ (fonts.getFont ("FavoriteDisplayName").getHeight(), 16.0f) << "not a list font";
    }

    test::runMessageLoopFor (50);
    // All three rounds ran without a turn of the message loop, so their changes end in one
    // notification.
    EXPECT_EQ (calls.size(), 1u);
    application::PreferencesDataChangeBroadcaster::getInstance().removeListener (&observer);
}
} // namespace
