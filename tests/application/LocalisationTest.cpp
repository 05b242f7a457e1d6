/*
 * Checks the interface texts in English and Japanese: that the listed keys have their text in each
 * document, apart from the exceptions named here, that the documents hold no other keys, and that
 * the environment picks the right document. loadFor sets a locale variable, drops the resource
 * singleton and returns a new one, so it has to come before any text is read. The key lists are
 * the reference in both directions: a key added to a document belongs in a list here, and a key
 * listed here needs its text.
 */
#include "ScopedEnvironment.h"

#include "ui/language/CurrentLanguageModel.h"
#include "data/text/CBWXResource.h"
#include "data/text/DisplayLanguage.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Every key of the localisation documents, by family.
const char* const allKeys[] = {
    "Common_Language", "CommonApplicationName", "CommonErrorDialogTitle", "CommonOK", "CommonCancel", "CommonYes",
    "CommonNo", "CommonClose", "CommonInternalError", "CommonUntitledFileName", "CommonWindowTitleModified",
    "CommonClr", "CommonImport",

    "MenuCategoryFile", "MenuCategoryEdit", "MenuCategoryMidi", "MenuCategoryOption", "MenuFileNew", "MenuFileOpen",
    "MenuFileSave", "MenuFileSaveAs", "MenuFileLoadProgram", "MenuFileSaveProgram", "MenuFileLoadTuning",
    "MenuFileSaveTuning", "MenuFileImportTuningWindow", "MenuFileImportTuning", "MenuFileImportTuningMap",
    "MenuFileExportTuning", "MenuFileImportPresetFile", "MenuFileSavePreset", "MenuFileImportToneDrafterFile",
    "MenuFileExit", "MenuFileTuningTemplate", "MenuEditUndo", "MenuEditRedo", "MenuEditCut", "MenuEditCopy",
    "MenuEditPaste", "MenuEditClear", "MenuMidiReceiveLibrary", "MenuMidiWriteLibrary", "MenuMidiReceiveProgram",
    "MenuMidiWriteProgram", "MenuMidiReceiveTuning", "MenuMidiWriteTuning", "MenuEditProgramName",
    "MenuEditProgramTuning", "MenuMidiTransCurrentTuning", "MenuOptionPreferences", "MenuOptionOpenPresetWindow",
    "MenuOptionAbout", "MenuOptionInit", "Menu_Quit",

    "StartupFailedToStartApplication", "StartupFailedToLaunchCoreMidiServer",

    "FileOpenLibraryTitle", "FileSaveLibraryTitle", "FileLoadProgramTitle", "FileSaveProgramTitle",
    "FileLoadTuneScaleTitle", "FileSaveTuneScaleTitle", "FileLoadTuneOctTitle", "FileSaveTuneOctTitle",
    "FileImportTuneScaleTitle", "FileImportTuneMapScaleTitle", "FileExportTuneScaleScalaTitle",
    "FileExportTuneScaleMapTitle", "FileImportTuneOctTitle", "FileImportTuneMapOctTitle",
    "FileExportTuneOctScalaTitle", "FileExportTuneOctMapTitle", "FileSavePresetTitle", "FileImportPresetTitle",
    "FileImportTdTitle", "FileDescriptionLibrary", "FileDescriptionProgram", "FileDescriptionTD",
    "FileDiscardCheckTitle", "FileDiscardCheckMessage",

    "ReadErrorNoError", "ReadErrorOpenFile", "ReadErrorInvalidType", "ReadErrorInvalidType1", "ReadErrorInvalidType2",
    "ReadErrorInvalidType3", "ReadErrorInvalidType4", "ReadErrorInvalidType5", "ReadErrorInvalidType6",
    "ReadErrorInvalidType7", "ReadErrorInvalidType8", "ReadErrorReadData", "ReadErrorInvalidProgramNumber",
    "ReadErrorDifferentTargetDevice", "ReadErrorFailedToUncompressZipFile", "ReadErrorFailedToParseXmlDocument",
    "ReadErrorInvalidXmlDocument", "ReadErrorProgramDataMissing", "ReadErrorTuneScaleDataMissing",
    "ReadErrorTuneOctDataMissing", "ReadErrorScalaDataMissing", "ReadErrorPresetInformationMissing",
    "ReadErrorFailedToReadProgramBinary", "ReadErrorFailedToReadTuneScaleBinary",
    "ReadErrorFailedToReadTuneOctBinary", "ReadErrorFailedToReadProgramInformation",
    "ReadErrorFailedToReadTuneScaleInformation", "ReadErrorFailedToReadTuneOctInformation",
    "ReadErrorFailedToReadPresetInformation", "ReadErrorFailedToImportPresetData",
    "ReadErrorFailedToImportScalaData", "ReadErrorFailedToImportMapData", "WriteErrorNoError",
    "WriteErrorDeleteFile", "WriteErrorOpenFile", "WriteErrorWriteData",

    "ConnectionDialogTitle", "ConnectionReceiveLibraryTitle", "ConnectionWriteLibraryTitle",
    "ConnectionReceiveAllProgramTitle", "ConnectionWriteAllProgramTitle", "ConnectionReceiveAllTuneScaleTitle",
    "ConnectionWriteAllTuneScaleTitle", "ConnectionReceiveAllTuneOctTitle", "ConnectionWriteAllTuneOctTitle",
    "ConnectionReceiveSelectedProgramTitle", "ConnectionWriteSelectedProgramTitle", "ConnectionReceiveProgramTitle",
    "ConnectionWriteProgramTitle", "ConnectionReceiveTuneScaleTitle", "ConnectionWriteTuneScaleTitle",
    "ConnectionReceiveTuneOctTitle", "ConnectionWriteTuneOctTitle", "ConnectionReceiveCurrentProgramTitle",
    "ConnectionTransmitCurrentProgramTitle", "ConnectionErrorNotFoundtessarine", "ConnectionErrorFailedToOpenPort",
    "MidiCommunicationNoError", "MidiCommunicationCanceled", "MidiCommunicationErrorFailedToOpenDialog",
    "MidiCommunicationErrorTimeout", "MidiCommunicationErrorTargetDevice",
    "MidiCommunicationErrorReceiveNakOnReceive", "MidiCommunicationErrorReceiveNakOnWrite",
    "MidiCommunicationErrorReceiveWriteError", "MidiCommunicationErrorMessageBroken",
    "MidiCommunicationErrorVelmUsbMidiDriver", "MidiCommunicationErrorVelmUsbMidiDriverTitle",
    "MidiCommunicationNoErrorDetail", "MidiCommunicationCanceledDetail",
    "MidiCommunicationErrorFailedToOpenDialogDetail", "MidiCommunicationErrorTimeoutDetail",
    "MidiCommunicationErrorTargetDeviceDetail", "MidiCommunicationErrorReceiveNakOnReceiveDetail",
    "MidiCommunicationErrorReceiveNakOnWriteDetail", "MidiCommunicationErrorReceiveWriteErrorDetail",
    "MidiCommunicationErrorMessageBrokenDetail", "CommunicationProcessReceiveLibrary",
    "CommunicationProcessReceiveSelectedProgram", "CommunicationProcessWriteLibrary",
    "CommunicationProcessWriteSelectedProgram", "CommunicationProcessReceiveCurrentProgram",
    "CommunicationProcessTransmitCurrentProgram", "CommunicationProcessTransmitCurrentTuneScale",
    "CommunicationProcessTransmitCurrentTuneOct", "CommunicationProcessReceiveSelectedScale",
    "CommunicationProcessWriteSelectedScale", "CommunicationProcessReceiveSelectedOctave",
    "CommunicationProcessWriteSelectedOctave",

    "TooltipBrowserBack", "TooltipBrowserForward", "TooltipBrowserRefresh", "TooltipBrowserOpenInBrowser",

    "PreferencesDialogTitle", "ImportTuningDialogTitle", "TuningTemplateDialogTitle",
    "PreferencesDialogGroupMidiPort", "PreferencesDialogGroupOther", "PreferencesDialogMidiPortManualSetting",
    "PreferencesDialogMidiInPort", "PreferencesDialogMidiOutPort", "PreferencesDialogAutoReceive",
    "PreferencesDialogWarningBeforeWriting", "PreferencesDialogFontSize", "WriteWarningDialogTitle",
    "WriteWarningDialogDontConfirmNext", "WriteWarningDialogLine1", "WriteWarningDialogLine2", "PresetWindowTitle",
    "PresetInformationEditTitle", "AboutDialogTitle",

    "ProgramListColumnNumber", "ProgramListColumnProgramName", "ProgramListColumnCategory",
    "ProgramListColumnSliderAssign", "ProgramListColumnVco1Wave", "ProgramListColumnVco2Wave",
    "ProgramListColumnScaleSet", "ProgramNameDialogTitle", "ProgramTuningDialogTitle",
};

// Result details that have no text in either language.
const std::set<juce::String> keysWithEmptyText { "MidiCommunicationNoErrorDetail",
                                                 "MidiCommunicationErrorFailedToOpenDialogDetail",
                                                 "MidiCommunicationErrorReceiveNakOnReceiveDetail",
                                                 "MidiCommunicationErrorMessageBrokenDetail" };

// The texts added beyond the keys above: the question before a file that only
// the kind's extension names is replaced, the questions before a file changed
// by another program is replaced and before a damaged file is opened, the
// debug window's MIDI monitor, the question before all presets are
// uninstalled, the news of a remade preset index, the connection check, the
// results of a port that went away or refused a message, the communication
// window's failure when another program holds the ports, the start-up
// question about a recovery copy, why a scale import left the keyboard map
// out and the notes on what a rename did not keep.
const char* const addedKeys[] = {
    "FileOverwriteCheckMessage", "FileChangedElsewhereMessage", "FileDamagedEntriesMessage",
    "StartupRecoveryTitle", "StartupRecoveryMessage", "ConnectionErrorPortsInUse",
    "PresetUninstallAllTitle", "PresetUninstallAllMessage", "PresetIndexRepairTitle", "PresetIndexRebuiltMessage",
    "PresetIndexDamagedMessage",
    "MidiCommunicationErrorPortGone", "MidiCommunicationErrorSendFailed",
    "MidiCommunicationErrorPortGoneDetail", "MidiCommunicationErrorSendFailedDetail",
    "MidiMonitorTime", "MidiMonitorDirection", "MidiMonitorPort", "MidiMonitorMessage", "MidiMonitorBytes",
    "MidiMonitorCount", "MidiMonitorDropped", "MidiMonitorClear", "MidiMonitorSaveLog", "MidiMonitorSaveLogTitle",
    "MidiMonitorSaveLogFailed",
    "MenuMidiCheckConnection", "ConnectionCheckWindowTitle", "ConnectionCheckCopyReport", "ConnectionCheckIntro",
    "ConnectionCheckPortsTitle", "ConnectionCheckSearchTitle", "ConnectionCheckIdentityTitle",
    "ConnectionCheckRoundTripTitle", "ConnectionCheckLoopTitle", "ConnectionCheckRepeatTitle",
    "ConnectionCheckNothingToDo", "ConnectionCheckSkipped", "ConnectionCheckSkippedAdvice",
    "ConnectionCheckPortsNone", "ConnectionCheckPortsList", "ConnectionCheckPortsMissingAdvice",
    "ConnectionCheckPortsNoInputNamed", "ConnectionCheckPortsNoOutputNamed", "ConnectionCheckPortsNamedAdvice",
    "ConnectionCheckPortsOnlyThroughAdvice", "ConnectionCheckRunningSearch", "ConnectionCheckSearchNone",
    "ConnectionCheckSearchNoneAdvice", "ConnectionCheckSearchNoneNamed", "ConnectionCheckSearchNoneNamedAdvice",
    "ConnectionCheckSearchFound", "ConnectionCheckSearchSlowAdvice", "ConnectionCheckSearchElsewhere",
    "ConnectionCheckSearchElsewhereAdvice", "ConnectionCheckRunningIdentity", "ConnectionCheckIdentityOk",
    "ConnectionCheckIdentityNoReply", "ConnectionCheckIdentityNoReplyAdvice",
    "ConnectionCheckIdentityOtherDeviceAdvice", "ConnectionCheckPortOpenAdvice", "ConnectionCheckRunningRoundTrip",
    "ConnectionCheckRoundTripTimes", "ConnectionCheckRoundTripSlowAdvice", "ConnectionCheckRoundTripNoAnswer",
    "ConnectionCheckRoundTripNoAnswerAdvice", "ConnectionCheckRoundTripRefused",
    "ConnectionCheckRoundTripRefusedAdvice", "ConnectionCheckRunningLoop", "ConnectionCheckLoopNone",
    "ConnectionCheckLoopFound", "ConnectionCheckLoopFoundAdvice", "ConnectionCheckRepeatIdentical",
    "ConnectionCheckRepeatCutShort", "ConnectionCheckRepeatDiffer", "ConnectionCheckRepeatAdvice",
    "ConnectionCheckFinished", "ConnectionCheckFinishedFailed", "ConnectionCheckOverall",
    "ImportTuningMapNotUsed", "ProgramNameNoteRefused", "ProgramNameNoteReplaced", "ProgramNameNoteAllowed",
    "ProgramNameNoteCut",
    // Which record a communication failed on, and its retries.
    "CommunicationRecordProgram", "CommunicationRecordPrograms", "CommunicationRecordScale", "CommunicationRecordScales",
    "CommunicationRecordOctave", "CommunicationRecordOctaves", "CommunicationRecordRange", "CommunicationRecordListSeparator",
    "CommunicationRecordListLast", "CommunicationRecordNoAnswer", "CommunicationRecordRefused", "CommunicationRecordBroken",
    "CommunicationRecordNotExchanged", "CommunicationRecordRetry", "CommunicationRecordRetryNoAnswer",
    "CommunicationRecordRetryRefused", "CommunicationRecordRetryBroken", "CommunicationRecordWrittenOne",
    "CommunicationRecordWrittenSeveral", "CommunicationRecordNothingWritten", "CommunicationRecordLibraryUnchanged",
};

// Compares exactly, including case, while getText ignores it. A tag that differs from its listed
// key just in case is therefore found by a lookup and still reported here.
bool isKnownKey (const juce::String& key)
{
    // Generic, because the two lists are arrays of different lengths and so of different types.
    // key is a juce::String, so == compares the text and not the pointers in the list.
    const auto in = [&key] (const auto& keys) { return std::find (std::begin (keys), std::end (keys), key) != std::end (keys); };
    return in (allKeys) || in (addedKeys);
}

/** Loads the localisation document of the given display language. */
class LocalisationTest : public ::testing::Test
{
protected:
    // Returns a reference to the new singleton, which the next call deletes. Read all that is
    // needed from one language before loading the other, and do not keep the reference across
    // calls.
    const CBWXResource& loadFor (const std::string& variable, const std::string& locale)
    {
        environment.setLocale (variable, locale);
        // The order matters: an instance left from an earlier load keeps that load's texts, so it
        // goes after the variable is set and before getInstance builds the next one.
        CBWXResource::deleteInstance();
        return CBWXResource::getInstance();
    }

    test::ScopedEnvironment environment;
};

TEST_F (LocalisationTest, EveryKeyHasItsTextInBothDocuments)
{
    // Guards the list itself: a key lost or added by mistake changes the size, and a key listed
    // twice makes the set smaller than the list. Whoever changes the length of allKeys has to
    // change both numbers.
    ASSERT_EQ (std::size (allKeys), 200u);
    ASSERT_EQ (std::set<juce::String> (std::begin (allKeys), std::end (allKeys)).size(), 200u);

    // missingKey names a key for which that document is expected to give no text. English has no
    // such key; in Japanese it is FileImportPresetTitle.
    for (const auto& [locale, missingKey] : { std::pair<std::string, juce::String> { "en_US.UTF-8", {} },
                                              std::pair<std::string, juce::String> { "ja_JP.UTF-8", "FileImportPresetTitle" } })
    {
        const auto& resource = loadFor ("LANG", locale);
        ASSERT_TRUE (resource.isLoaded()) << locale;

        for (const auto* key : allKeys)
        {
            const auto text = resource.getText (key);

            // The exceptions are checked as well: a text that turns up for one of them fails the
            // test, so an exception has to be removed together with the gap it describes.
            // MidiCommunicationNoErrorDetail is expected to be empty in both languages,
            // FileImportPresetTitle in Japanese alone.
            if (missingKey == key || keysWithEmptyText.count (key) != 0)
                EXPECT_TRUE (text.isEmpty()) << locale << " " << key;
            else
                EXPECT_TRUE (text.isNotEmpty()) << locale << " " << key;
        }
    }
}

// Unlike allKeys, this list has no expected size and no exceptions: each key in it needs a text in
// both languages, and one can be added without touching a number.
TEST_F (LocalisationTest, TheAddedTextsAreInBothLanguages)
{
    for (const auto* locale : { "en_US.UTF-8", "ja_JP.UTF-8" })
        for (const auto* key : addedKeys)
            EXPECT_TRUE (loadFor ("LANG", locale).getText (key).isNotEmpty()) << locale << " " << key;
}

// The reverse of the two tests above: they start from the lists and look into the documents, this
// one starts from the documents and looks into the lists. It catches a text added to a document
// alone, and one left behind after its key was dropped from the lists.
TEST_F (LocalisationTest, DocumentsHoldNoKeyOutsideTheKeyList)
{
    for (const auto* name : { "LocalizableStrings_en.xml", "LocalizableStrings_ja.xml" })
    {
        // Reads the files in the source tree directly and not through CBWXResource, so the
        // language of the environment plays no part. parseXML gives null for a file that is
        // missing or not well formed, which has to stop the test before the loop uses it.
        const auto document = juce::parseXML (juce::File (PATCHBOOK_SOURCE_DIR).getChildFile ("resources").getChildFile (name));
        ASSERT_NE (document, nullptr) << name;

        for (const auto* element : document->getChildIterator())
            EXPECT_TRUE (isKnownKey (element->getTagName())) << name << " " << element->getTagName();
    }
}

TEST_F (LocalisationTest, TextsAreTheProductsOwn)
{
    struct Case
    {
        const char* key;
        const char* english;
        const char* japanese;
    };

    // The comparison is exact, so the spelling "Receivig" and the space after "settings." are part
    // of what is expected, and changing either in the document fails here. Some rows expect
    // English words from the Japanese document too, with other capitals: "Invalid program number"
    // becomes "invalid program number".
    const Case cases[] = {
        { "CommonOK", "OK", "OK" },
        { "CommonErrorDialogTitle", "Error", "エラー" },
        { "ReadErrorFailedToUncompressZipFile", "The file is not supported format file.",
          "tessarine Patchbook がサポートしていないファイルです。" },
        { "ReadErrorInvalidProgramNumber", "Invalid program number", "invalid program number" },
        { "WriteErrorDeleteFile", "Cannot delete the existing file.", "既存のファイルが削除できません。" },
        { "MidiCommunicationErrorTargetDeviceDetail", "Please check the MIDI port settings. ",
          "MIDI ポートの設定を確認してください。" },
        { "CommunicationProcessReceiveSelectedOctave", "Receivig octave tuning from the tessarine...",
          "tessarine からオクターブ・チューニングを受信しています..." },
        { "FileImportTdTitle", "Import Tone Drafter File", "Import Tone Drafter file" },
        { "MenuOptionInit", "Uninstall all presets and quit", "プリセットを初期化して終了" },
        { "PresetWindowTitle", "Preset Data", "プリセット・データ" },
        { "Common_Language", "en", "ja" },
    };

    // Has to be finished with before the Japanese document is loaded, as that call deletes the
    // object english refers to.
    const auto& english = loadFor ("LANG", "en_US.UTF-8");
    for (const auto& c : cases)
        EXPECT_EQ (english.getText (c.key), juce::String::fromUTF8 (c.english)) << c.key;

    const auto& japanese = loadFor ("LANG", "ja_JP.UTF-8");
    // fromUTF8 is needed because the literals hold UTF-8 bytes beyond ASCII, which the plain
    // juce::String constructor from char does not decode.
    for (const auto& c : cases)
        EXPECT_EQ (japanese.getText (c.key), juce::String::fromUTF8 (c.japanese)) << c.key;
}

TEST_F (LocalisationTest, KeysAreFoundWithoutRegardToCase)
{
    const auto& resource = loadFor ("LANG", "en_US.UTF-8");

    // The listed keys are CommonOK and CommonCancel; all lower and all upper case both have to
    // find them.
    EXPECT_EQ (resource.getText ("commonok"), "OK");
    EXPECT_EQ (resource.getText ("COMMONCANCEL"), "Cancel");
    EXPECT_EQ (resource.getText ("NoSuchKey"), "");
}

// The language model and the resource each draw on the environment for the language. Every row
// checks both, so that they cannot come to disagree unnoticed.
TEST_F (LocalisationTest, DisplayLanguagePicksTheDocument)
{
    struct Case
    {
        const char* variable;
        const char* locale;
        x48061_application::CurrentLanguageModel::Language expected;
    };

    using Language = x48061_application::CurrentLanguageModel::Language;
    // Only the language part counts: ja_JP.eucJP and a bare ja both mean Japanese, whatever the
    // encoding. LANGUAGE is a list whose first entry decides: ja:en_US gives Japanese, while fr:ja
    // gives English although ja comes second, because a language other than Japanese leads to
    // English and not to the next entry. C gives English as well.
    const Case cases[] = {
        { "LANG", "ja_JP.UTF-8", Language::japanese },
        { "LC_ALL", "ja_JP.eucJP", Language::japanese },
        { "LC_MESSAGES", "ja", Language::japanese },
        { "LANGUAGE", "ja:en_US", Language::japanese },
        { "LANG", "fr_FR.UTF-8", Language::english },
        { "LANGUAGE", "fr:ja", Language::english },
        { "LANG", "C", Language::english },
    };

    for (const auto& c : cases)
    {
        // The returned reference is not needed, but the call is: it puts the row's variable in
        // place and has the resource built anew. The row LANG=fr_FR.UTF-8 comes after
        // LANGUAGE=ja:en_US and expects English, so a variable of an earlier row must no longer
        // count by then.
        loadFor (c.variable, c.locale);
        auto& model = x48061_application::CurrentLanguageModel::getInstance();
        // The model is one object for all rows, so it has to look at the environment again in each
        // of them.
        model.detectLanguage();

        EXPECT_EQ (model.getLanguage(), c.expected) << c.variable << "=" << c.locale;
        EXPECT_EQ (CBWXResource::getInstance().getText ("MenuFileExit"),
                   c.expected == Language::japanese ? juce::String::fromUTF8 ("終了") : juce::String ("Quit"))
            << c.variable << "=" << c.locale;
    }
}

// Builds up one environment step by step, each variable overruling those set before it: LANG asks
// for Japanese, LC_MESSAGES overrules it with German, LC_ALL brings Japanese back, and LANGUAGE
// overrules LC_ALL with en_GB. The steps rest on each other, so none can be dropped or moved
// without working out the later answers again.
TEST_F (LocalisationTest, LanguageVariablesFollowTheirPrecedence)
{
    environment.setLocale ("LANG", "ja_JP.UTF-8");
    environment.set ("LC_MESSAGES", "de_DE.UTF-8");
    // Asked after each change with no reset in between, so isJapanese has to follow the
    // environment as it is at the time of the call.
    EXPECT_FALSE (data::DisplayLanguage::isJapanese());

    environment.set ("LC_ALL", "ja_JP.UTF-8");
    EXPECT_TRUE (data::DisplayLanguage::isJapanese());

    environment.set ("LANGUAGE", "en_GB:ja");
    EXPECT_FALSE (data::DisplayLanguage::isJapanese());

    environment.set ("LANGUAGE", "");
    EXPECT_TRUE (data::DisplayLanguage::isJapanese());
}
} // namespace
