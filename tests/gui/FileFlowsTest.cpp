/*
 * Runs whole file flows against real files and checks what they leave behind: the file, the
 * library, the undo history, the modified mark and the window title. A test first queues the file
 * dialogs' answers in the picker and makes a script for the message dialogs, then calls a flow,
 * which returns whether it was carried through. The answers are used in the order they were
 * queued, so that order must match the order in which the flow asks. Afterwards the picker's
 * record of dialogs shows what was asked, and the script shows whether its questions came.
 */
#include "FileFlowsFixture.h"

#include "data/library/PresetData.h"
#include "file/io/FileErrorMessages.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/presets/PresetFileReader.h"
#include "file/presets/PresetFileWriter.h"
#include "file/library/ProgramFileReader.h"
#include "file/library/TuneOctFileReader.h"
#include "file/library/TuneOctFileWriter.h"
#include "file/library/TuneScaleFileReader.h"
#include "file/library/TuneScaleFileWriter.h"
#include "support/ToneDrafterTestFile.h"
#include "ui/window/ApplicationCommandIds.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/tuning/TuningImportComponent.h"

namespace
{
using Mode = application::FilePicker::Mode;
using x48061_data::SelectedTuningSlot;

/** The file flows as the File menu runs them, with their file dialogs
    answered by a scripted picker and their questions and alerts answered in
    the real message dialog. */
class FileFlowsTest : public test::FileFlowsFixture
{
protected:
    // Whitespace at the end is cut, so padding behind a name does not count in the comparisons.
    static juce::String firstProgramName() { return library().getProgram (0).getName().trimEnd(); }

    static juce::String readFirstProgramName (const juce::File& file)
    {
        // Reads into a library of its own, so the check sees what is on disk and leaves the
        // application's library alone.
        x48061_data::LibraryData read;
        EXPECT_EQ (x48061_file::LibraryFileReader (&read).read (file), x48061_file::readNoError) << file.getFullPathName();
        return read.getProgram (0).getName().trimEnd();
    }

    static juce::String readError (int code) { return x48061_file::FileErrorMessages::getReadErrorMessage (code); }
    static juce::String writeError (int code) { return x48061_file::FileErrorMessages::getWriteErrorMessage (code); }

    juce::File writeText (const juce::String& name, const juce::String& text) const
    {
        const auto file = folder.getFile (name);
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    juce::File writeScaleFile (const juce::String& name) const
    {
        // The content is a scale whatever the name says. The caller picks the extension and can so
        // offer a scale as another kind of file.
        const x48061_data::TuneScaleData scale;
        const auto file = folder.getFile (name);
        EXPECT_EQ (x48061_file::TuneScaleFileWriter (&scale).write (file), x48061_file::writeNoError);
        return file;
    }

    std::vector<juce::String> askedTitles() const
    {
        // The titles stand in the order the dialogs were asked for. Tests that need a fresh count
        // clear the picker's record first.
        std::vector<juce::String> titles;

        for (const auto& asked : picker.asked)
            titles.push_back (asked.title);

        return titles;
    }
};

TEST_F (FileFlowsTest, SaveOnAnUntitledLibraryBecomesSaveAs)
{
    openWindow();
    renameProgram (0, "Mine");
    EXPECT_TRUE (titleBecomes ("Untitled*"));

    // Cancelling the dialog saves nothing.
    picker.willAnswer (std::nullopt);
    EXPECT_FALSE (flows.save());
    EXPECT_TRUE (isModified());
    EXPECT_TRUE (lastSavedFile().isEmpty());

    // A name typed with another extension gets the library's.
    picker.willAnswer (folder.getFile ("notes.txt"));
    EXPECT_TRUE (flows.save());

    const auto saved = folder.getFile ("notes.tsrnlib");
    EXPECT_EQ (readFirstProgramName (saved), "Mine");
    EXPECT_FALSE (folder.getFile ("notes.txt").exists());
    EXPECT_EQ (lastSavedFile(), saved.getFullPathName());
    EXPECT_FALSE (isModified());
    EXPECT_TRUE (undoManager().canUndo()) << "saving keeps the history";
    EXPECT_TRUE (titleBecomes ("notes.tsrnlib"));

    // One dialog was cancelled and one answered. The count is also the base for the check below
    // that a further save adds none.
    ASSERT_EQ (picker.asked.size(), 2u);

    for (const auto& asked : picker.asked)
    {
        EXPECT_EQ (asked.mode, Mode::save);
        EXPECT_EQ (asked.title, "Save Library File");
        EXPECT_EQ (asked.filter, "*.tsrnlib");
        EXPECT_TRUE (asked.dialogStateSet) << "commands are off while the dialog is open";
    }

    // Both ways out of the file dialog, cancelled and answered, must have given the modal state
    // back by now.
    EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());

    // Now that it has a file, Save writes there without asking.
    renameProgram (0, "Changed");
    // No answer is queued for this call, and the count of two dialogs must not grow: the file
    // known from the first save is used.
    EXPECT_TRUE (flows.save());
    EXPECT_EQ (readFirstProgramName (saved), "Changed");
    EXPECT_EQ (picker.asked.size(), 2u);
    EXPECT_TRUE (titleBecomes ("notes.tsrnlib"));

    // Save As always asks.
    picker.willAnswer (folder.getFile ("copy"));
    EXPECT_TRUE (flows.saveAs());
    EXPECT_EQ (readFirstProgramName (folder.getFile ("copy.tsrnlib")), "Changed");
    EXPECT_TRUE (titleBecomes ("copy.tsrnlib"));
}

TEST_F (FileFlowsTest, AFileThatOnlyTheKindsExtensionNamesIsReplacedOnlyWhenTheUserAgrees)
{
    // The dialog confirmed "notes.txt"; the library goes to "notes.tsrnlib",
    // which holds other work.
    openWindow();
    const auto existing = writeLibraryFile ("notes.tsrnlib", "Precious");
    renameProgram (0, "Mine");

    {
        // Button 3 is Cancel. The block ends this script before the next one is made, because two
        // living scripts would both try to answer the same window.
        const test::DialogScript answers ({ { "Confirm", "\"notes.tsrnlib\" already exists. Do you want to replace it?", 3 } });
        picker.willAnswer (folder.getFile ("notes.txt"));
        EXPECT_FALSE (flows.saveAs());
        EXPECT_TRUE (answers.isDone());
    }

    EXPECT_EQ (readFirstProgramName (existing), "Precious") << "Cancel keeps the file";
    EXPECT_TRUE (isModified());

    {
        const test::DialogScript answers ({ { "Confirm", "\"notes.tsrnlib\" already exists. Do you want to replace it?", 1 } });
        picker.willAnswer (folder.getFile ("notes.txt"));
        EXPECT_TRUE (flows.saveAs());
        EXPECT_TRUE (answers.isDone());
    }

    EXPECT_EQ (readFirstProgramName (existing), "Mine");
    EXPECT_FALSE (isModified());

    // The name the dialog itself confirmed is not asked about again.
    renameProgram (0, "Again");
    // The chosen name already has the library's extension, so the file written is the one the file
    // dialog showed. No script is alive here to answer a question.
    picker.willAnswer (existing);
    EXPECT_TRUE (flows.saveAs());
    EXPECT_EQ (readFirstProgramName (existing), "Again");
}

TEST_F (FileFlowsTest, OpenAsksAboutUnsavedChangesFirst)
{
    // One way through the question and the file dialogs that follow it. The expected dialogs also
    // prove which ones were never reached: after Cancel the list is empty.
    struct Case
    {
        const char* name;
        int answer;                               // the discard question's button
        std::vector<const char*> files;           // the file dialogs' answers; "" cancels
        std::vector<juce::String> expectedDialogs;
        bool expectedOpened;
        bool expectedSavedFirst;
    };

    // In the fourth row Yes leads to a save, because the library has no file yet: "saved" becomes
    // saved.tsrnlib, and then other.tsrnlib is opened. In the last row the save is cancelled, so
    // the open dialog must not appear, since going on would lose the changes.
    const Case cases[] = {
        { "Cancel stops at once", 3, {}, {}, false, false },
        { "No, then a file", 2, { "other.tsrnlib" }, { "Open Library File" }, true, false },
        { "No, then the dialog cancelled: the changes stay", 2, { "" }, { "Open Library File" }, false, false },
        { "Yes saves the untitled library first", 1, { "saved", "other.tsrnlib" },
          { "Save Library File", "Open Library File" }, true, true },
        { "Yes with Save As cancelled stops", 1, { "" }, { "Save Library File" }, false, false },
    };

    openWindow();
    const auto other = writeLibraryFile ("other.tsrnlib", "Other");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        picker.asked.clear();
        // An earlier case may have opened other.tsrnlib. If that stayed the library's file, Yes
        // would write there without a dialog.
        application::LastSavedFileStatus::getInstance().setLastSavedFile ({});
        // Removed so that its existence below tells about this case alone, and so that no question
        // about replacing it can come up.
        folder.getFile ("saved.tsrnlib").deleteFile();
        library().initialise();
        // Comes after the library is initialised, so each case starts with one unsaved change that
        // can be undone.
        renameProgram (0, "Unsaved");

        // An empty entry in the table stands for a cancelled dialog. Other entries become files in
        // the temporary folder.
        for (const auto* answer : c.files)
            picker.willAnswer (juce::String (answer).isEmpty() ? std::nullopt : std::optional (folder.getFile (answer)));

        const test::DialogScript dialogs ({ discardQuestion (c.answer) });
        EXPECT_EQ (flows.open(), c.expectedOpened);
        EXPECT_TRUE (dialogs.isDone());
        EXPECT_EQ (askedTitles(), c.expectedDialogs);
        // An answer left over would be taken by the next case, whose results would then be about
        // the wrong file.
        EXPECT_TRUE (picker.allAnswered());

        // Checked in each case, so a save that nobody asked for is noticed too.
        EXPECT_EQ (folder.getFile ("saved.tsrnlib").existsAsFile(), c.expectedSavedFirst);

        if (c.expectedSavedFirst)
        {
            // The changes have to be on disk before the other library takes their place.
            EXPECT_EQ (readFirstProgramName (folder.getFile ("saved.tsrnlib")), "Unsaved");
        }

        if (c.expectedOpened)
        {
            EXPECT_EQ (firstProgramName(), "Other");
            EXPECT_FALSE (isModified());
            EXPECT_FALSE (undoManager().canUndo());
            EXPECT_TRUE (titleBecomes ("other.tsrnlib"));
        }
        else
        {
            // A flow that stops must leave the name, the modified mark and the undo step as they
            // were, also when the user had already answered No.
            EXPECT_EQ (firstProgramName(), "Unsaved");
            EXPECT_TRUE (isModified());
            EXPECT_TRUE (undoManager().canUndo());
            EXPECT_TRUE (titleBecomes ("Untitled*"));
        }
    }

    // An unmodified library is replaced without a question.
    library().initialise();
    // The last case ended with unsaved changes, so the mark is cleared by hand. With no script
    // alive, the flow has to get by without a question.
    application::DataEditStatus::getInstance().setModified (false);
    picker.willAnswer (other);
    EXPECT_TRUE (flows.open());
    EXPECT_EQ (firstProgramName(), "Other");
}

TEST_F (FileFlowsTest, NewGivesAnUntitledInitialLibraryWithoutHistory)
{
    openWindow();
    picker.willAnswer (writeLibraryFile ("old.tsrnlib", "Old"));
    ASSERT_TRUE (flows.open());
    // Changes program 1 and leaves program 0 as the file gave it, so the checks below cover both a
    // loaded program and an edited one.
    renameProgram (1, "Edited");
    EXPECT_TRUE (titleBecomes ("old.tsrnlib*"));

    {
        const test::DialogScript dialogs ({ discardQuestion (3) });
        EXPECT_FALSE (flows.newLibrary());
        EXPECT_TRUE (dialogs.isDone());
        EXPECT_EQ (firstProgramName(), "Old");
    }

    // Button 2 is No: the edit is given up and nothing is written, so the picker needs no answer.
    const test::DialogScript dialogs ({ discardQuestion (2) });
    EXPECT_TRUE (flows.newLibrary());
    EXPECT_TRUE (dialogs.isDone());
    EXPECT_EQ (library().getProgram (0).getBlock(), x48061_data::ProgramData::getInitialBlock());
    EXPECT_EQ (library().getProgram (1).getBlock(), x48061_data::ProgramData::getInitialBlock());
    // An empty path makes the library untitled again, so a later save asks for a name instead of
    // writing over old.tsrnlib.
    EXPECT_TRUE (lastSavedFile().isEmpty());
    EXPECT_FALSE (isModified());
    EXPECT_FALSE (undoManager().canUndo());
    EXPECT_TRUE (titleBecomes ("Untitled"));
}

TEST_F (FileFlowsTest, FailuresChangeNothingAndShowTheirText)
{
    openWindow();
    const auto saved = writeLibraryFile ("kept.tsrnlib", "Kept");
    picker.willAnswer (saved);
    ASSERT_TRUE (flows.open());
    renameProgram (0, "Unsaved");
    // Taken before the failing save, to compare the whole content and not just a program name.
    const auto savedBytes = saved.loadFileAsString();

    // Saving over a read-only file keeps the file and the changes.
    ASSERT_TRUE (saved.setReadOnly (true));
    {
        const test::DialogScript dialogs ({ fileErrorAlert (writeError (x48061_file::writeErrorDeleteFile), saved) });
        EXPECT_FALSE (flows.save());
        EXPECT_TRUE (dialogs.isDone());
    }
    // The expected alert above gets its text from the same table as the flow. This line pins the
    // words themselves.
    EXPECT_EQ (writeError (x48061_file::writeErrorDeleteFile), "Cannot delete the existing file.");
    EXPECT_EQ (saved.loadFileAsString(), savedBytes);
    EXPECT_TRUE (isModified());
    EXPECT_TRUE (titleBecomes ("kept.tsrnlib*"));
    // The file is made writable again once the failing save has been checked.
    ASSERT_TRUE (saved.setReadOnly (false));

    // Saving into a folder that is gone.
    picker.willAnswer (folder.getFile ("gone/x.tsrnlib"));
    {
        // The folder "gone" is never created, so the write cannot succeed. The alert names the
        // path that was tried.
        const test::DialogScript dialogs ({ fileErrorAlert ("Failed to access the file.", folder.getFile ("gone/x.tsrnlib")) });
        EXPECT_FALSE (flows.saveAs());
        EXPECT_TRUE (dialogs.isDone());
    }
    // The failed Save As must not take over its new name, or the next save would go to the folder
    // that is gone.
    EXPECT_EQ (lastSavedFile(), saved.getFullPathName());

    // Reading: a file that is not a library, a missing file, a scale file
    // offered as a program, a Scala file without pitches, a broken preset pack.
    struct ReadCase
    {
        const char* name;
        std::function<bool()> flow;
        bool asksAboutChanges;
        juce::File file;
        juce::String message;
    };

    // The files are written while the table is built, so they are there before the first flow
    // runs. The scale stored as scale.tsrnprog has the right extension and the wrong data, so that
    // failure comes from the content. Loading a single program or scale is an undo step in the
    // open library, which is why those rows expect no question.
    const ReadCase readCases[] = {
        { "not a library", [this] { return flows.open(); }, true, writeText ("text.tsrnlib", "hello"), "The file is not supported format file." },
        { "a missing library", [this] { return flows.open(); }, true, folder.getFile ("missing.tsrnlib"), "Failed to open the file." },
        { "a scale as a program", [this] { return flows.loadSingleProgram(); }, false, writeScaleFile ("scale.tsrnprog"),
          readError (x48061_file::readErrorProgramDataMissing) },
        { "a scale without pitches", [this] { return flows.importScala(); }, false, writeText ("empty.scl", "! empty\nnothing\n x\n"),
          "Failed to import scala data." },
        { "a broken preset pack", [this] { return flows.importPreset(); }, false, writeText ("broken.tsrnpreset", "x"), "Failed to import preset data." },
        { "not a scale", [this] { return flows.loadSingleScale(); }, false, writeText ("text.tsrntuns", "hello"), "The file is not supported format file." },
        { "a broken keyboard map", [this] { return flows.importMap(); }, false, writeText ("broken.kbm", "x"), "Failed to import map data." },
        { "a missing tone-drafter file", [this] { return flows.importToneDrafterFile(); }, true, folder.getFile ("missing.tsrne_all"), "Failed to open the file." },
    };

    const auto scaleBefore = library().getTuneScale (0).getBlock();
    // Holds the rename made above. Comparing the list of descriptions shows a step that was added
    // as well as one that was lost.
    const auto historyBefore = undoManager().getUndoDescriptions();

    for (const auto& c : readCases)
    {
        SCOPED_TRACE (c.name);

        // The question of Open is answered No: the changes go only when a
        // library has been read.
        std::vector<test::DialogScript::Answer> answers { fileErrorAlert (c.message, c.file) };

        // The question goes to the front because the script is answered in order: first the
        // unsaved changes, then the alert about the file.
        if (c.asksAboutChanges)
            answers.insert (answers.begin(), discardQuestion (2));

        const test::DialogScript dialogs (answers);
        picker.willAnswer (c.file);
        EXPECT_FALSE (c.flow());
        EXPECT_TRUE (dialogs.isDone());

        EXPECT_EQ (firstProgramName(), "Unsaved");
        EXPECT_EQ (library().getTuneScale (0).getBlock(), scaleBefore);
        EXPECT_EQ (undoManager().getUndoDescriptions(), historyBefore);
        EXPECT_TRUE (isModified());
        EXPECT_EQ (lastSavedFile(), saved.getFullPathName());
        // No pack was installed earlier in this test, so a count above zero would mean that the
        // broken one got in.
        EXPECT_EQ (x48061_data::DataCenter::getInstance().getPresetLibrary().getNumPresets(), 0);
    }

    EXPECT_TRUE (titleBecomes ("kept.tsrnlib*"));
}

TEST_F (FileFlowsTest, EveryWriteFailureNamesItsFile)
{
    openWindow();
    // The information has to be there for the preset row: without it the flow ends before it
    // writes, and no alert would come.
    presetInformation = x48061_data::PresetInformation();
    const auto gone = folder.getFile ("gone");

    // The file named is the one the flow tries to write, which has the extension of its kind
    // although the answer has none.
    struct WriteCase
    {
        const char* name;
        std::function<bool()> flow;
        std::vector<juce::File> answers;
        juce::File named;
    };

    // The two Scala rows fail at different steps. With one answer the scale itself cannot be
    // written, and the map is not asked for. With two, scale.scl is written into the existing
    // folder and then the map fails, so the alert must name map.kbm.
    const WriteCase cases[] = {
        { "a library", [this] { return flows.saveAs(); }, { gone.getChildFile ("set") }, gone.getChildFile ("set.tsrnlib") },
        { "a program", [this] { return flows.saveSingleProgram(); }, { gone.getChildFile ("one") }, gone.getChildFile ("one.tsrnprog") },
        { "a scale", [this] { return flows.saveSingleScale(); }, { gone.getChildFile ("tuning") }, gone.getChildFile ("tuning.tsrntuns") },
        { "a Scala scale", [this] { return flows.exportScala(); }, { gone.getChildFile ("scale") }, gone.getChildFile ("scale.scl") },
        { "its keyboard map", [this] { return flows.exportScala(); }, { folder.getFile ("scale.scl"), gone.getChildFile ("map") },
          gone.getChildFile ("map.kbm") },
        { "a preset pack", [this] { return flows.makePresetFile(); }, { gone.getChildFile ("pack") }, gone.getChildFile ("pack.tsrnpreset") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        for (const auto& answer : c.answers)
            picker.willAnswer (answer);

        const test::DialogScript dialogs ({ fileErrorAlert ("Failed to access the file.", c.named) });
        EXPECT_FALSE (c.flow());
        EXPECT_TRUE (dialogs.isDone());
        // Shows that the flow got as far as the failing file, and leaves nothing queued for the
        // next row.
        EXPECT_TRUE (picker.allAnswered());
    }
}

TEST_F (FileFlowsTest, SingleProgramsGoToAndComeFromTheFirstSelectedProgram)
{
    openWindow();
    renameProgram (4, "Lead");
    // The rename left a mark and an undo step. Both are cleared, so what is seen later comes from
    // saving and loading.
    application::DataEditStatus::getInstance().setModified (false);
    undoManager().clearUndoHistory();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 4 });

    picker.willAnswer (folder.getFile ("lead.prog"));
    EXPECT_TRUE (flows.saveSingleProgram());
    // Read back on its own, so the check does not depend on the load flow tested further down.
    x48061_data::ProgramData saved;
    ASSERT_EQ (x48061_file::ProgramFileReader (&saved).read (folder.getFile ("lead.tsrnprog")), x48061_file::readNoError);
    EXPECT_EQ (saved.getName().trimEnd(), "Lead");
    EXPECT_FALSE (isModified());

    // The first program in the list counts, not the lowest number: with 9 before 2, the file goes
    // into program 9.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 9, 2 });
    picker.willAnswer (folder.getFile ("lead.tsrnprog"));
    EXPECT_TRUE (flows.loadSingleProgram());
    EXPECT_EQ (library().getProgram (9).getName().trimEnd(), "Lead");
    EXPECT_EQ (undoManager().getUndoDescription(), "LoadProgram");
    EXPECT_TRUE (isModified());
    EXPECT_TRUE (titleBecomes ("Untitled*"));

    // Undo gives the slot its program back.
    ASSERT_TRUE (undoManager().undo());
    // The library was reset before the test and program 9 was not touched until the load, so
    // undoing must bring back the initial data.
    EXPECT_EQ (library().getProgram (9).getBlock(), x48061_data::ProgramData::getInitialBlock());

    EXPECT_EQ (askedTitles(), (std::vector<juce::String> { "Save Program File", "Load Program File" }));
    EXPECT_EQ (picker.asked[0].filter, "*.tsrnprog");
    EXPECT_EQ (picker.asked[1].mode, Mode::open);

    // Without a selected program there is nothing to load into or save.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({});
    EXPECT_FALSE (flows.loadSingleProgram());
    EXPECT_FALSE (flows.saveSingleProgram());
    // Still the two dialogs from before: with an empty selection both flows give up before they
    // ask for a file.
    EXPECT_EQ (picker.asked.size(), 2u);
}

TEST_F (FileFlowsTest, SingleScalesFollowTheSelectedTuningSlot)
{
    struct Case
    {
        int slot;
        const char* saveTitle;
        const char* loadTitle;
        const char* loadFilter;
        const char* extension;
    };

    // Slot 3 lies among the octave tunings and slot 8 among the scales. Loading accepts several
    // extensions for each kind, while saving offers just the one it writes.
    const Case cases[] = {
        { 3, "Save Octave Tuning File", "Load Octave Tuning File", "*.tsrntuno;*.cnrltuno;*.srvltuno;*.cnrlvxtuno", ".tsrntuno" },
        { 8, "Save Scale Tuning File", "Load Scale Tuning File", "*.tsrntuns;*.cnrltuns;*.srvltuns;*.cnrlvxtuns", ".tsrntuns" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        picker.asked.clear();
        undoManager().clearUndoHistory();
        SelectedTuningSlot::getInstance().setSlot (c.slot);
        const auto isOctave = c.slot < SelectedTuningSlot::firstScaleSlot;
        // Scale slots are numbered after the octave slots. The later tests pair slot 6 with scale
        // 0, so slot 8 means scale 8 - 6 = 2, and slot 3 is simply octave 3.
        const auto index = isOctave ? c.slot : c.slot - SelectedTuningSlot::firstScaleSlot;

        // The slot's tuning, saved under a name without extension.
        if (isOctave)
            library().getTuneOct (index).setEntry (0, { 1, 2, 3 });
        else
            library().getTuneScale (index).setEntry (60, { 61, 2, 3 });

        // Reads the library anew at each call, so it can be used before the save and after the
        // load. Both kinds are copied into a byte vector, which gives the two branches one type.
        const auto tuningBlock = [&]
        {
            const auto block = [] (const auto& tuning) { return std::vector<uint8_t> (tuning.begin(), tuning.end()); };
            return isOctave ? block (library().getTuneOct (index).getBlock()) : block (library().getTuneScale (index).getBlock());
        };
        const auto saved = tuningBlock();

        picker.willAnswer (folder.getFile ("tuning"));
        EXPECT_TRUE (flows.saveSingleScale());
        const auto file = folder.getFile (juce::String ("tuning") + c.extension);
        // Stops here if the file is missing, because the load below would have nothing to read.
        ASSERT_TRUE (file.existsAsFile());

        // Loaded back after the slot was cleared: one undo step.
        library().initialise();
        picker.willAnswer (file);
        EXPECT_TRUE (flows.loadSingleScale());
        EXPECT_EQ (tuningBlock(), saved);
        // The history was cleared at the start of the case, so this description can only come from
        // the load.
        EXPECT_EQ (undoManager().getUndoDescription(), isOctave ? "LoadTuneOct" : "LoadTuneScale");

        ASSERT_EQ (picker.asked.size(), 2u);
        EXPECT_EQ (picker.asked[0].title, c.saveTitle);
        EXPECT_EQ (picker.asked[0].filter, juce::String ("*") + c.extension);
        EXPECT_EQ (picker.asked[1].title, c.loadTitle);
        EXPECT_EQ (picker.asked[1].filter, c.loadFilter);
    }
}

TEST_F (FileFlowsTest, ScalaFilesInAndOut)
{
    openWindow();
    SelectedTuningSlot::getInstance().setSlot (8);
    // Slot 8 holds scale 2, the one the import has to change.
    const auto before = library().getTuneScale (2).getBlock();

    // A map first, then a scale: the map changes no tuning and no history.
    picker.willAnswer (writeText ("middle.kbm", "! middle.kbm\n0\n0\n127\n60\n69\n440.0\n1\n"));
    EXPECT_TRUE (flows.importMap());
    EXPECT_FALSE (undoManager().canUndo());
    EXPECT_FALSE (isModified());

    // Five equal steps divide the octave's 1200 cents into 240 each: 240, 480, 720 and 960. The
    // last pitch is the octave itself, written as the ratio 2/1.
    picker.willAnswer (writeText ("five.scl", "! five.scl\nFive equal steps\n 5\n!\n 240.0\n 480.0\n 720.0\n 960.0\n 2/1\n"));
    EXPECT_TRUE (flows.importScala());
    EXPECT_NE (library().getTuneScale (2).getBlock(), before);
    EXPECT_TRUE (undoManager().canUndo());
    EXPECT_TRUE (isModified());
    EXPECT_TRUE (titleBecomes ("Untitled*"));

    // Export: the scale, then its keyboard map, each with its extension.
    picker.willAnswer (folder.getFile ("out.txt"));
    picker.willAnswer (folder.getFile ("out"));
    EXPECT_TRUE (flows.exportScala());
    // The first line of each exported file names the file, with the extension it really got and
    // not the one that was typed.
    EXPECT_TRUE (folder.getFile ("out.scl").loadFileAsString().startsWith ("! out.scl"));
    EXPECT_TRUE (folder.getFile ("out.kbm").loadFileAsString().startsWith ("! out.kbm"));

    // Cancelling the map's dialog keeps the scale file alone.
    picker.willAnswer (folder.getFile ("alone.scl"));
    picker.willAnswer (std::nullopt);
    // The flow reports false although the scale has been written, so false does not mean that the
    // disk is unchanged.
    EXPECT_FALSE (flows.exportScala());
    EXPECT_TRUE (folder.getFile ("alone.scl").existsAsFile());
    EXPECT_FALSE (folder.getFile ("alone.kbm").existsAsFile());

    EXPECT_EQ (askedTitles(), (std::vector<juce::String> { "Import Scale Tuning Map File", "Import Scale Tuning File",
                                                           "Export Scale Tuning File", "Export Scale Tuning Map File",
                                                           "Export Scale Tuning File", "Export Scale Tuning Map File" }));
    EXPECT_EQ (picker.asked[0].filter, "*.kbm");
    EXPECT_EQ (picker.asked[1].filter, "*.scl");

    // In an octave slot the octave's titles.
    SelectedTuningSlot::getInstance().setSlot (0);
    picker.asked.clear();
    // Three flows, three cancelled dialogs. The export uses up just one, because cancelling the
    // scale's dialog ends it before the map's.
    picker.willAnswer (std::nullopt);
    picker.willAnswer (std::nullopt);
    picker.willAnswer (std::nullopt);
    flows.importScala();
    flows.importMap();
    flows.exportScala();
    EXPECT_EQ (askedTitles(), (std::vector<juce::String> { "Import Octave Tuning File", "Import Octave Tuning Map File",
                                                           "Export Octave Tuning File" }));
}

TEST_F (FileFlowsTest, PresetPacksAreInstalledAndMade)
{
    openWindow();
    renameProgram (0, "Shared");
    application::DataEditStatus::getInstance().setModified (false);

    // Made from the library with the information the dialog collected.
    presetInformation = x48061_data::PresetInformation { "Test Pack", "Test Pack", "Me", "", "2026/12/14", "", 1, 100 };
    picker.willAnswer (folder.getFile ("pack.zip"));
    EXPECT_TRUE (flows.makePresetFile());
    const auto pack = folder.getFile ("pack.tsrnpreset");
    x48061_data::PresetData made;
    ASSERT_EQ (x48061_file::PresetFileReader (&made).read (pack), x48061_file::readNoError);
    EXPECT_EQ (made.getInformation(), *presetInformation);
    EXPECT_EQ (made.getProgram (0).getName().trimEnd(), "Shared");

    // Closing or cancelling the information dialog writes nothing.
    presetInformation.reset();
    // The file dialog is still asked for here, as the second "Save Preset File" in the list below
    // shows. It is the missing information that stops the write.
    picker.willAnswer (folder.getFile ("not made.tsrnpreset"));
    EXPECT_FALSE (flows.makePresetFile());
    EXPECT_FALSE (folder.getFile ("not made.tsrnpreset").exists());

    // Installed, whatever extension the chosen name had.
    ASSERT_TRUE (pack.copyFileTo (folder.getFile ("copy.tsrnpreset")));
    // There is no copy.txt. The flow has to put the pack's extension in place of the typed one to
    // find the copy made above.
    picker.willAnswer (folder.getFile ("copy.txt"));
    EXPECT_TRUE (flows.importPreset());
    EXPECT_EQ (x48061_file::PresetFileManager::getInstance().getNumPresets(), 1);
    EXPECT_TRUE (x48061_file::PresetFileManager::getInstance().containsDataID ("Test Pack"));
    // The pack has to reach both the installed files and the loaded presets, so the two counts are
    // checked separately.
    EXPECT_EQ (x48061_data::DataCenter::getInstance().getPresetLibrary().getNumPresets(), 1);
    EXPECT_FALSE (isModified()) << "the library is untouched";

    EXPECT_EQ (askedTitles(), (std::vector<juce::String> { "Save Preset File", "Save Preset File", "Import Preset File" }));
    EXPECT_EQ (picker.asked[2].filter, "*.tsrnpreset");
    EXPECT_EQ (picker.asked[2].mode, Mode::open);

    // Without the information dialog nothing is asked and nothing is made.
    x48061_application::FileDialogProcessor withoutDialog (picker, [] {}, {}, diagnostics);
    EXPECT_FALSE (withoutDialog.makePresetFile());
    EXPECT_EQ (picker.asked.size(), 3u);
    EXPECT_TRUE (juce::String (diagnostics.str()).contains ("no preset file is made"));
}

TEST_F (FileFlowsTest, ToneDrafterImportAsksAboutUnsavedChangesFirst)
{
    openWindow();
    picker.willAnswer (writeLibraryFile ("old.tsrnlib", "Old"));
    ASSERT_TRUE (flows.open());
    renameProgram (0, "Unsaved");

    const auto bytes = test::ToneDrafterTestFile::build();
    ASSERT_TRUE (folder.getFile ("all.tsrne_all").replaceWithData (bytes.getData(), bytes.getSize()));

    // Cancel keeps the changes and asks for no file.
    picker.asked.clear();
    {
        const test::DialogScript dialogs ({ discardQuestion (3) });
        EXPECT_FALSE (flows.importToneDrafterFile());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_TRUE (picker.asked.empty());
    EXPECT_EQ (firstProgramName(), "Unsaved");
    EXPECT_TRUE (isModified());

    // No gives the changes up for the imported programs.
    picker.willAnswer (folder.getFile ("all.dat"));
    {
        const test::DialogScript dialogs ({ discardQuestion (2) });
        EXPECT_TRUE (flows.importToneDrafterFile());
        EXPECT_TRUE (dialogs.isDone());
    }

    // A program far into the list is checked, so an import that stopped after the first few would
    // be noticed.
    EXPECT_EQ (library().getProgram (99).getBlock()[0], 100);
    // The imported file does not become the library's file. The path of old.tsrnlib must go too,
    // or a save would write the imported programs over it.
    EXPECT_TRUE (lastSavedFile().isEmpty());
    EXPECT_FALSE (isModified());
    EXPECT_FALSE (undoManager().canUndo());
    EXPECT_TRUE (titleBecomes ("Untitled"));
    EXPECT_EQ (picker.asked.back().title, "Import Tone Drafter File");
    EXPECT_EQ (picker.asked.back().filter, "*.tsrne_all");

    // An unmodified library is replaced without a question.
    picker.willAnswer (folder.getFile ("all.tsrne_all"));
    // Closes a dialog if one appears, so that an unexpected question fails the check below instead
    // of leaving the flow waiting.
    const test::ModalDialogDriver noQuestion ([] (juce::ResizableWindow& dialog) { dialog.exitModalState (0); });
    EXPECT_TRUE (flows.importToneDrafterFile());
    EXPECT_FALSE (noQuestion.hasActed());
}

TEST_F (FileFlowsTest, QuitAndUninstallAskAboutUnsavedChanges)
{
    openWindow();

    // The library is fresh and unmodified, so the flow must go straight to the quit callback,
    // which does nothing but count.
    EXPECT_TRUE (flows.quit());
    EXPECT_EQ (quitRequests, 1) << "nothing to ask about";

    // Yes, and the save fails: the application keeps running.
    const auto readOnly = writeLibraryFile ("locked.tsrnlib", "Locked");
    picker.willAnswer (readOnly);
    ASSERT_TRUE (flows.open());
    renameProgram (0, "Unsaved");
    // Makes the save fail that Yes will start, since the library's file is now the locked one.
    ASSERT_TRUE (readOnly.setReadOnly (true));
    {
        // Two dialogs in one flow: button 1 answers Yes to saving, then the alert tells that the
        // save failed. Quitting now would lose the changes.
        const test::DialogScript dialogs ({ discardQuestion (1), fileErrorAlert ("Cannot delete the existing file.", readOnly) });
        EXPECT_FALSE (flows.quit());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_EQ (quitRequests, 1);
    EXPECT_TRUE (isModified());
    ASSERT_TRUE (readOnly.setReadOnly (false));

    // Uninstalling: Cancel keeps the packs, No removes them and quits.
    const auto presetFolder = x48061_file::PresetFileManager::getInstance().getPresetFolder();
    // The folder has to exist before, or its absence at the end would prove nothing.
    ASSERT_TRUE (presetFolder.isDirectory());
    {
        // The failed save left the library modified, so the question about changes follows the one
        // about the packs. OK to the first and Cancel to the second must still delete nothing.
        const test::DialogScript dialogs ({ uninstallQuestion (0, 1), discardQuestion (3) });
        EXPECT_FALSE (flows.uninstallAllPresetsAndQuit());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_TRUE (presetFolder.isDirectory());
    EXPECT_EQ (quitRequests, 1);

    {
        const test::DialogScript dialogs ({ uninstallQuestion (0, 1), discardQuestion (2) });
        EXPECT_TRUE (flows.uninstallAllPresetsAndQuit());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_FALSE (presetFolder.exists());
    // One request from the first quit and one from here. The two flows that were stopped added
    // none.
    EXPECT_EQ (quitRequests, 2);
}

TEST_F (FileFlowsTest, UninstallingAsksFirstAndNamesHowManyPacksAreInstalled)
{
    openWindow();
    auto& presets = x48061_file::PresetFileManager::getInstance();

    // Two packs with different IDs, the factory one among them, so that the question has to name
    // 2.
    for (const auto* dataID : { "Factory Preset", "Second Pack" })
    {
        x48061_data::PresetData pack;
        pack.setInformation ({ dataID, dataID, "", "", "", "", 1, 100 });
        const auto file = folder.getFile (juce::String (dataID) + ".tsrnpreset");
        ASSERT_EQ (x48061_file::PresetFileWriter (&pack).write (file), x48061_file::writeNoError);
        // Installed directly through the manager, without the import flow, so the picker needs no
        // answers.
        ASSERT_TRUE (presets.installPresetFile (file));
    }

    // Cancel: nothing else is asked, the packs stay, the application runs on.
    {
        // A single answer is scripted: after Cancel any further dialog would be reported as
        // unexpected.
        const test::DialogScript dialogs ({ uninstallQuestion (2, 3) });
        EXPECT_FALSE (flows.uninstallAllPresetsAndQuit());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_EQ (quitRequests, 0);
    // Indices start at 0, so this is the second of the two packs.
    EXPECT_TRUE (presets.getPresetFile (1).existsAsFile());

    // OK, with the library unmodified: the packs go and the application quits.
    {
        // Installing packs left the library unmodified, so OK leads straight to deleting and
        // quitting, with no question about changes.
        const test::DialogScript dialogs ({ uninstallQuestion (2, 1) });
        EXPECT_TRUE (flows.uninstallAllPresetsAndQuit());
        EXPECT_TRUE (dialogs.isDone());
    }
    EXPECT_EQ (quitRequests, 1);
    EXPECT_FALSE (presets.getPresetFolder().getChildFile ("Second Pack.itsrnpreset").exists());
}

TEST_F (FileFlowsTest, NoFileDialogWhileAnotherDialogIsOpen)
{
    // Marks a dialog as open without showing a window. It needs a name, because a temporary would
    // give the state back at the end of this line.
    const ui::ModalDialogScope otherDialog;

    // No answers are queued and no information is set. The flows have to return false because of
    // the open dialog, before they turn to the picker.
    for (const auto& flow : std::initializer_list<std::function<bool()>> {
             [this] { return flows.open(); }, [this] { return flows.saveAs(); }, [this] { return flows.loadSingleProgram(); },
             [this] { return flows.exportScala(); }, [this] { return flows.importPreset(); }, [this] { return flows.makePresetFile(); } })
        EXPECT_FALSE (flow());

    EXPECT_TRUE (picker.asked.empty());
}
TEST_F (FileFlowsTest, ScalaImportDialogButtonsRunTheFlowsAboveTheDialog)
{
    openWindow();
    // The first scale slot, so the imports go to scale 0.
    SelectedTuningSlot::getInstance().setSlot (6);
    const auto before = library().getTuneScale (0).getBlock();

    // One answer for each click on the import button: a readable scale first, then one without
    // pitches.
    picker.willAnswer (writeText ("five.scl", "! five.scl\nFive equal steps\n 5\n!\n 240.0\n 480.0\n 720.0\n 960.0\n 2/1\n"));
    picker.willAnswer (writeText ("empty.scl", "! empty\nnothing\n x\n"));

    // The second import fails: its error alert opens above the import dialog.
    const test::DialogScript alerts ({ fileErrorAlert ("Failed to import scala data.", folder.getFile ("empty.scl")) });
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window)
    {
        auto& content = test::contentOf<TuningImportComponent> (window);
        test::click (content.getImportScalaButton(), { 10, 10 });
        // This click does not return until the script has closed the alert, so the lines below run
        // with the import dialog in front again.
        test::click (content.getImportScalaButton(), { 10, 10 });
        EXPECT_TRUE (ui::ModalDialogState::getInstance().isOpen()) << "the dialog takes its state back";
        test::click (content.getOkButton(), { 10, 10 });
    });

    // The false asks for the command to run within this call and not later from the message queue,
    // so the driver's work can be checked right after it.
    ASSERT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (x48061_menu::CommandIds::openImportScalaDialog, false));
    ASSERT_TRUE (driver.hasActed());
    EXPECT_TRUE (alerts.isDone());
    EXPECT_TRUE (picker.allAnswered());
    ASSERT_EQ (picker.asked.size(), 2u);
    EXPECT_EQ (picker.asked[0].title, "Import Scale Tuning File");
    EXPECT_NE (library().getTuneScale (0).getBlock(), before) << "the first import reached the library";
    // Two imports, one undo step: the one that failed left no trace in the history.
    EXPECT_EQ (undoManager().getUndoDescriptions().size(), 1);
    EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
}

TEST_F (FileFlowsTest, TheImportDialogSaysWhyAScaleLeftTheMapOut)
{
    openWindow();
    SelectedTuningSlot::getInstance().setSlot (6);
    // A map for 12 notes: its size is 12 and its keys are given the degrees 0 to 11, so it fits a
    // scale of 12 notes.
    const auto map = writeText ("12-tone equal, A440.kbm", "! twelve\n12\n0\n127\n60\n69\n440.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    // Seven equal steps of 1200 / 7, about 171.4 cents each, with the octave 2/1 as the seventh
    // pitch. The count of 7 is what clashes with the map's 12.
    const auto seven = writeText ("seven.scl", "! seven.scl\nSeven equal steps\n 7\n!\n 171.4\n 342.9\n 514.3\n 685.7\n 857.1\n 1028.6\n 2/1\n");

    // In the order of the clicks below: the map, the scale that does not fit it, then the map
    // again. Clearing the map asks for no file.
    for (const auto& answer : { map, seven, map })
        picker.willAnswer (answer);

    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window)
    {
        auto& content = test::contentOf<TuningImportComponent> (window);
        auto& name = content.getMapFileLabel();
        auto& note = content.getMapNoteLabel();

        test::click (content.getImportMapButton(), { 10, 10 });
        EXPECT_EQ (name.getText(), "12-tone equal, A440.kbm");
        EXPECT_TRUE (note.getText().isEmpty());

        // The name shows whole, at its font's full width.
        const auto textArea = name.getBorderSize().subtractedFrom (name.getLocalBounds());
        EXPECT_LE (content.getLookAndFeel().getLabelFont (name).getStringWidthFloat (name.getText()), (float) textArea.getWidth());
        EXPECT_LE (name.getRight(), content.getClearMapButton().getX());
        EXPECT_LE (content.getClearMapButton().getRight(), content.getWidth());

        // The scale is taken and the map dropped, since 7 notes do not match 12. The name must go,
        // and the note has to say why.
        test::click (content.getImportScalaButton(), { 10, 10 });
        EXPECT_TRUE (name.getText().isEmpty());
        EXPECT_EQ (note.getText(), "12-tone equal, A440.kbm was not used: it is a map for scales of 12 notes, and this scale has 7.");
        // The note is long, so it is also checked that it stays inside the dialog and does not run
        // into the OK button.
        EXPECT_TRUE (content.getLocalBounds().contains (note.getBounds()));
        EXPECT_FALSE (note.getBounds().intersects (content.getOkButton().getBounds()));

        // A new map, or a clear, is news of its own.
        test::click (content.getImportMapButton(), { 10, 10 });
        EXPECT_EQ (name.getText(), "12-tone equal, A440.kbm");
        // The note was about the map dropped before. Left standing beside the new map's name, it
        // would say the opposite of what is true.
        EXPECT_TRUE (note.getText().isEmpty());
        test::click (content.getClearMapButton(), { 10, 10 });
        EXPECT_TRUE (name.getText().isEmpty());
        test::click (content.getOkButton(), { 10, 10 });
    });

    ASSERT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (x48061_menu::CommandIds::openImportScalaDialog, false));
    ASSERT_TRUE (driver.hasActed());
    EXPECT_TRUE (picker.allAnswered());
}

TEST_F (FileFlowsTest, JapaneseTitlesAndQuestion)
{
    // Takes the place of the fixture's English for the length of this test.
    const test::ScopedInterfaceLanguage japanese { "ja_JP.UTF-8" };
    // The literals hold UTF-8 bytes beyond ASCII, which a JUCE string has to be told to decode.
    const auto u = [] (const char* text) { return juce::String::fromUTF8 (text); };
    // Opening asks about changes only when there are some, and the question is one of the texts
    // checked here.
    renameProgram (0, "Unsaved");

    // Each of the three flows gets as far as its file dialog and is cancelled there, so no file is
    // needed.
    for (int i = 0; i < 3; ++i)
        picker.willAnswer (std::nullopt);

    // Button 2 is No, which lets the open flow go on to its file dialog. The script has one entry
    // because saving under a name and importing a preset do not ask about changes.
    const test::DialogScript dialogs ({ { u ("確認"), u ("ファイルは変更されています。保存しますか？"), 2 } });
    flows.open();
    flows.saveAs();
    flows.importPreset();
    EXPECT_TRUE (dialogs.isDone());

    // The preset import has no Japanese title.
    EXPECT_EQ (askedTitles(), (std::vector<juce::String> { u ("開く"), u ("名前を付けて保存"), {} }));
}
} // namespace
