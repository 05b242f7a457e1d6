/*
 * Drives the tuning page of the real main window with simulated clicks, drags, keys and typed
 * text, and compares what the controls show with the tuning in the library and with what the
 * virtual synthesizer received. A test opens the window first and, to work on the page, brings it
 * to the front before touching a control. Pending messages are delivered between many actions and
 * their checks, so that the controls have caught up with the data. The expected notes follow one
 * rule: pair p on page n of a scale stands for note 12 * n + p.
 */
#include "ColourContrast.h"
#include "TuningPageFixture.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/records/TuningTemplates.h"
#include "midi/sysex/SysExGenerator.h"
#include "support/MessageLoop.h"

namespace
{
using test::TuningPageFixture;

// Shared by the whole process, so a test that expects canUndo() to be false also relies on no step
// being left over from before it.
auto& undoManager()
{
    return application::ApplicationUndoManager::getInstance();
}

using TuningPageTest = TuningPageFixture;

// Bounds are relative to the parent component, so moving a parent does not break these numbers,
// while moving a single control does. The page need not be active for this: the window is opened
// but the tab is not clicked.
TEST_F (TuningPageTest, EveryChildSitsAtItsPlace)
{
    openWindow();
    auto& e = editor();
    // The height is set to 0 on both sides, which leaves x, y and width to be compared.
    EXPECT_EQ (e.getBounds().withHeight (0), juce::Rectangle<int> (0, 8, 790, 0));

    // Left edges in the order C to B. The wide step from 255 to 319 lies between E and F, which
    // have no black key between them.
    const std::array<int, 12> noteX { 127, 152, 191, 230, 255, 319, 344, 383, 415, 447, 486, 511 };

    for (int i = 0; i < 12; ++i)
    {
        // The pitch classes of the black keys. Their controls sit 80 pixels higher than those of
        // the white keys, and in both rows the cent control starts 32 pixels above its note
        // control.
        const auto black = i == 1 || i == 3 || i == 6 || i == 8 || i == 10;
        EXPECT_EQ (e.getNoteControl (i).getBounds(), juce::Rectangle<int> (noteX[(size_t) i], black ? 240 : 320, 38, 18)) << i;
        // The cent control is 6 pixels narrower than the note control, so an offset of 3 centres
        // it above.
        EXPECT_EQ (e.getCentControl (i).getBounds(), juce::Rectangle<int> (noteX[(size_t) i] + 3, black ? 208 : 288, 32, 18)) << i;
        EXPECT_EQ (e.getNoteControl (i).getSliderStyle(), juce::Slider::LinearBarVertical);
        EXPECT_EQ (e.getCentControl (i).getSliderStyle(), juce::Slider::LinearVertical);
        EXPECT_EQ (e.getNoteControl (i).findColour (juce::Slider::textBoxTextColourId), black ? juce::Colours::white : juce::Colours::black);
        // All twelve indicators cover the same rectangle, so their bounds do not tell the pitch
        // classes apart.
        EXPECT_EQ (e.getPitchClassIndicator (i).getBounds(), juce::Rectangle<int> (113, 163, 450, 186));
    }

    const std::array<int, 6> slotX { 113, 206, 299, 393, 486, 579 };

    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ (e.getScaleButton (i).getBounds(), juce::Rectangle<int> (slotX[(size_t) i], 40, 80, 24));
        EXPECT_EQ (e.getOctaveButton (i).getBounds(), juce::Rectangle<int> (slotX[(size_t) i], 104, 80, 24));
        EXPECT_EQ (e.getScaleButton (i).getButtonText(), juce::String (i + 1));
    }

    const std::pair<juce::TextButton*, juce::Rectangle<int>> buttons[] = {
        { &e.getReceiveButton(), { 579, 163, 80, 24 } },
        { &e.getWriteButton(), { 579, 198, 80, 24 } },
        { &e.getInitializeButton(), { 579, 286, 80, 24 } },
        { &e.getTemplateButton(), { 579, 325, 80, 24 } },
    };

    for (const auto& [button, bounds] : buttons)
        EXPECT_EQ (button->getBounds(), bounds) << button->getButtonText();

    // 128 notes in pages of twelve need eleven pages; the last one starts at note 120.
    for (int page = 0; page < 11; ++page)
    {
        EXPECT_EQ (e.getPageLabel (page).getBounds(), juce::Rectangle<int> (113 + 42 * page, 385, 27, 15));
        EXPECT_EQ (e.getOctaveSelector (page).getBounds(), juce::Rectangle<int> (113 + 42 * page, 364, 42, 16));
    }

    EXPECT_EQ (e.getPageLabel (0).getText(), "C-1");
    EXPECT_EQ (e.getPageLabel (5).getText(), "C 4");

    // The indicators of one octave share a rectangle too: notes 60 and 71 both give 60 / 12 = 71 /
    // 12 = 5 and so x = 113 + 210 = 323, and note 127 gives page 10 and x = 533.
    for (int note : { 0, 60, 71, 127 })
        EXPECT_EQ (e.getKeyIndicator (note).getBounds(), juce::Rectangle<int> (113 + 42 * (note / 12), 364, 42, 16)) << note;
}

TEST_F (TuningPageTest, SlotButtonsSelectTheSlotAndSendItsTuning)
{
    // One changed entry in each tuning makes it differ from an untouched slot, so that a dump from
    // the wrong slot would not match.
    library().getTuneOct (2).setSemitone (5, 7);
    library().getTuneScale (3).setSemitone (64, 70);
    openWindow();
    showTuningPage();

    test::click (editor().getOctaveButton (2), { 10, 10 });
    // Slots count the six octaves first and then the scales: octave button 2 is slot 2, and scale
    // button 3 is slot 6 + 3 = 9.
    EXPECT_EQ (x48061_data::SelectedTuningSlot::getInstance().getSlot(), 2);
    // This waits for the transmission, so the count on the next line looks at a log that already
    // has the dump in it.
    EXPECT_TRUE (synthesizerHolds (library().getTuneOct (2)));
    EXPECT_GE (countReceivedOctaveDumps (library().getTuneOct (2)), 1);
    test::deliverPendingMessages();
    EXPECT_EQ (editor().getNoteControl (5).getTextFromValue (editor().getNoteControl (5).getValue()), " G ");
    EXPECT_TRUE (editor().getOctaveButton (2).getToggleState());

    test::click (editor().getScaleButton (3), { 10, 10 });
    EXPECT_EQ (x48061_data::SelectedTuningSlot::getInstance().getSlot(), 9);
    EXPECT_TRUE (synthesizerHolds (library().getTuneScale (3)));
    EXPECT_GE (countReceivedScaleDumps (library().getTuneScale (3)), 1);
    test::deliverPendingMessages();
    // The scale is on page 5, so pair 4 is note 5 * 12 + 4 = 64, the entry set to 70 above.
    EXPECT_EQ ((int) editor().getNoteControl (4).getValue(), 70);
    EXPECT_EQ (editor().getNoteControl (4).getTextFromValue (70), "A#4");
    EXPECT_TRUE (editor().getScaleButton (3).getToggleState());
    EXPECT_FALSE (editor().getOctaveButton (2).getToggleState());

    // The selected slot stands out from the others: their faces, left of the digit.
    const auto faceOf = [this] (juce::Component& button)
    {
        // The picture is taken from the editor rather than from the button alone, so it includes
        // whatever shows behind the button.
        const auto picture = editor().createComponentSnapshot (button.getBounds(), true, 1.0f);
        return picture.getPixelAt (12, picture.getHeight() / 2);
    };

    // Scale button 2 is a neighbour that was not clicked; octave button 2 was selected a moment
    // ago, so the second check also shows that it lost its selected look.
    EXPECT_GE (test::contrastRatio (faceOf (editor().getScaleButton (3)), faceOf (editor().getScaleButton (2))), 3.0);
    EXPECT_GE (test::contrastRatio (faceOf (editor().getScaleButton (3)), faceOf (editor().getOctaveButton (2))), 3.0);
}

TEST_F (TuningPageTest, OctaveSelectorsAndArrowsPageThroughAScaleAndStopAtTheEnds)
{
    openWindow();
    showTuningPage();
    auto& e = editor();
    const auto pageShown = [&e] { return e.getModel().getScalePage(); };
    // The label of the page on show is told from the others by its white text alone.
    const auto labelBright = [&e] (int page) { return e.getPageLabel (page).findColour (juce::Label::textColourId) == juce::Colours::white; };

    EXPECT_EQ (pageShown(), 5);
    EXPECT_TRUE (labelBright (5));

    test::click (e.getOctaveSelector (8), { 20, 8 });
    test::deliverPendingMessages();
    EXPECT_EQ (pageShown(), 8);
    EXPECT_TRUE (labelBright (8));
    EXPECT_FALSE (labelBright (5));
    EXPECT_TRUE (e.getOctaveSelector (8).isHighlighted());
    // Page 8 starts at note 8 * 12 = 96, which an untouched scale maps to itself.
    EXPECT_EQ ((int) e.getNoteControl (0).getValue(), 96);

    // The keys reach the editor while the focus lies within it (a click on
    // the editor puts it there; the window system may take it away between
    // presses, so each press makes sure of it).
    const auto pressArrow = [&e] (int keyCode)
    {
        // The point lies to the right of the buttons, which end at x = 659, so the click gives the
        // editor the focus without working a control.
        if (! e.hasKeyboardFocus (true))
            test::click (e, { 720, 250 });

        EXPECT_TRUE (e.hasKeyboardFocus (true));
        const auto taken = test::pressKey (e, juce::KeyPress (keyCode));
        test::deliverPendingMessages();
        return taken;
    };

    // Starting from page 8, the third press finds the last page on show: the key still counts as
    // taken, but the page stays at 10.
    for (int expected : { 9, 10, 10 })
    {
        EXPECT_TRUE (pressArrow (juce::KeyPress::rightKey));
        EXPECT_EQ (pageShown(), expected);
    }

    EXPECT_TRUE (labelBright (10));

    // Ten presses lead from page 10 to page 0; the two extra ones are taken as well and must not
    // go below 0.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE (pressArrow (juce::KeyPress::leftKey));

    EXPECT_EQ (pageShown(), 0);
    EXPECT_EQ (e.getNoteControl (0).getTextFromValue (e.getNoteControl (0).getValue()), "C -1");

    // An octave has one page: the arrows and the selectors change nothing.
    test::click (e.getOctaveButton (0), { 10, 10 });
    test::deliverPendingMessages();
    // With an octave selected the key is not taken, unlike at the ends of a scale.
    EXPECT_FALSE (pressArrow (juce::KeyPress::rightKey));
    test::click (e.getOctaveSelector (3), { 20, 8 });
    test::deliverPendingMessages();
    // The scale page is still the 0 reached above, so the click on selector 3 did not move it
    // either.
    EXPECT_EQ (pageShown(), 0);

    for (int page = 0; page < 11; ++page)
    {
        EXPECT_FALSE (labelBright (page)) << page;
        EXPECT_FALSE (e.getOctaveSelector (page).isHighlighted()) << page;
    }
}

TEST_F (TuningPageTest, PageTenShowsNothingInItsLastFourPairsAndTakesNoInput)
{
    openWindow();
    showTuningPage();
    auto& e = editor();
    test::click (e.getOctaveSelector (10), { 20, 8 });
    test::deliverPendingMessages();

    // Page 10 starts at note 120, so pair 7 is note 127, the last one; pairs 8 to 11 would be
    // notes 128 to 131.
    EXPECT_EQ ((int) e.getNoteControl (7).getValue(), 127);

    for (int pair = 8; pair < 12; ++pair)
    {
        auto& note = e.getNoteControl (pair);
        EXPECT_FALSE (e.isPairInUse (pair));
        EXPECT_FALSE (note.isInteractive());
        EXPECT_FALSE (note.isTextBoxEditable());
        // The unused controls keep their place in the layout and are hidden by transparent
        // colours, which is why input on them has to be tested separately.
        EXPECT_TRUE (note.findColour (juce::Slider::textBoxTextColourId).isTransparent());
        EXPECT_TRUE (e.getCentControl (pair).findColour (juce::Slider::textBoxOutlineColourId).isTransparent());

        test::drag (note, { { 19, 9 }, { 19, 0 }, { 19, -40 } });
        test::drag (e.getCentControl (pair), { { 16, 9 }, { 16, -40 } });
        test::click (note, { 19, 9 });
        test::deliverPendingMessages();
        EXPECT_EQ (note.getValue(), 0.0);
    }

    // An edit made by one of the drags or clicks would have left a step here, even if the control
    // still showed 0.
    EXPECT_FALSE (undoManager().canUndo());

    // Page 9 has notes 108 to 119, so the same four pairs must become visible and usable again.
    test::click (e.getOctaveSelector (9), { 20, 8 });
    test::deliverPendingMessages();

    for (int pair = 8; pair < 12; ++pair)
    {
        EXPECT_TRUE (e.isPairInUse (pair));
        EXPECT_TRUE (e.getNoteControl (pair).isInteractive());
        EXPECT_TRUE (e.getNoteControl (pair).isTextBoxEditable());
        EXPECT_EQ ((int) e.getNoteControl (pair).getValue(), 108 + pair);
    }
}

TEST_F (TuningPageTest, DraggingWritesLiveAndCommitsOneUndoStep)
{
    openWindow();
    showTuningPage();
    auto& cents = editor().getCentControl (0);

    // 250 pixels cover the 99 cents: 50 pixels up is 20 cents.
    test::drag (cents, { { 16, 9 }, { 16, 0 }, { 16, -20 }, { 16, -41 } });
    test::deliverPendingMessages();

    EXPECT_EQ ((int) cents.getValue(), 20);
    // The two bytes hold the part above the semitone in steps of 1/16384: 20 cents give 0.2 *
    // 16384 = 3276.8, rounded to 3277 = 25 * 128 + 77, which is 0x19 and 0x4D.
    EXPECT_EQ (library().getTuneScale (0).getEntry (60), (x48061_data::TuningEntry { 60, 0x19, 0x4D }));
    ASSERT_TRUE (undoManager().canUndo());

    undoManager().undo();
    test::deliverPendingMessages();
    // The drag made several moves, yet one undo empties the history: they were joined into a
    // single step.
    EXPECT_FALSE (undoManager().canUndo());
    EXPECT_EQ (library().getTuneScale (0).getEntry (60), (x48061_data::TuningEntry { 60, 0, 0 }));
    EXPECT_EQ ((int) cents.getValue(), 0);

    // The value shows in a pop-up beside the control while it is dragged. The
    // check is made with the mouse still over the control: the slider takes the
    // pop-up away as soon as the pointer is seen outside it.
    auto& note = editor().getNoteControl (2);
    test::drag (note, { { 19, 9 }, { 19, 4 } }, [&]
    {
        const auto popUps = editor().getChildren();
        EXPECT_TRUE (std::any_of (popUps.begin(), popUps.end(), [] (juce::Component* c)
        {
            return dynamic_cast<juce::BubbleComponent*> (c) != nullptr && c->isVisible();
        }));
    });
    test::deliverPendingMessages();

    // The short drag above may have changed the value; its step is taken back so that the next
    // checks start from an empty history.
    if (undoManager().canUndo())
        undoManager().undo();

    test::deliverPendingMessages();

    // A drag of the note control, then back where it started: nothing to undo.
    test::drag (note, { { 19, 9 }, { 19, 0 }, { 19, -20 } });
    test::deliverPendingMessages();
    // 29 * 127 / 250 is about 14.7, and 62 + 14.7 rounds to 77.
    EXPECT_EQ (library().getTuneScale (0).getSemitone (62), 77); // 29 pixels of 250 for 127 notes
    EXPECT_TRUE (undoManager().canUndo());
    undoManager().undo();
    test::drag (note, { { 19, 9 }, { 19, -20 }, { 19, 9 } });
    test::deliverPendingMessages();
    EXPECT_FALSE (undoManager().canUndo());
}

TEST_F (TuningPageTest, TypingNoteNamesAndCentsCommitsEachAsOneUndoStep)
{
    openWindow();
    showTuningPage();
    auto& e = editor();

    test::typeInto (e.getNoteControl (0), "d4");
    EXPECT_EQ (library().getTuneScale (0).getSemitone (60), 62);

    // The control shows a deviation on either side of a note, but the entry stores a semitone and
    // a part above it. Five cents below 61 are therefore stored as 60 plus 95 cents, while the
    // controls still read 61 and -5.
    test::typeInto (e.getCentControl (1), "-5");
    EXPECT_EQ ((int) e.getCentControl (1).getValue(), -5);
    EXPECT_EQ ((int) e.getNoteControl (1).getValue(), 61);
    EXPECT_EQ (library().getTuneScale (0).getEntry (61).semitone, 60);

    // Refused by the filter: the box shows the value again.
    test::typeInto (e.getCentControl (2), "1234");
    test::typeInto (e.getNoteControl (3), "4C");
    EXPECT_EQ ((int) e.getCentControl (2).getValue(), 0);
    EXPECT_EQ ((int) e.getNoteControl (3).getValue(), 63);

    // C10 would be note 60 + 6 * 12 = 132, past the end of the range, so it is limited to 127.
    test::typeInto (e.getNoteControl (4), "C10");
    EXPECT_EQ (library().getTuneScale (0).getSemitone (64), 127);

    int steps = 0;

    while (undoManager().canUndo())
    {
        undoManager().undo();
        ++steps;
    }

    // The accepted inputs were d4, -5 and C10. The two refused ones must not leave a step, and
    // undoing the three brings back the initial tuning.
    EXPECT_EQ (steps, 3);
    EXPECT_EQ (library().getTuneScale (0).getBlock(), x48061_data::TuneScaleData::getInitialBlock());

    // An octave takes relative note names.
    test::click (e.getOctaveButton (0), { 10, 10 });
    test::deliverPendingMessages();
    EXPECT_TRUE (e.getNoteControl (0).isRelativeNotes());
    // The plus sign raises the note by an octave: C is 0 semitones and +C is 12, whereas C#
    // without a sign is 1.
    test::typeInto (e.getNoteControl (0), "+C");
    EXPECT_EQ (library().getTuneOct (0).getRelativeSemitone (0), 12);
    test::typeInto (e.getNoteControl (1), "C#");
    EXPECT_EQ (library().getTuneOct (0).getRelativeSemitone (1), 1);
    EXPECT_EQ (e.getNoteControl (0).getTextFromValue (e.getNoteControl (0).getValue()), "+C ");
}

TEST_F (TuningPageTest, TypedTextAndCaretReadWellOnBothKeyColours)
{
    auto& window = openWindow();
    showTuningPage();
    auto& e = editor();

    for (int pair = 0; pair < 12; ++pair)
    {
        // The note box and the cent box are tested for all twelve pitch classes, because the box
        // colours have to suit black keys as well as white ones.
        for (auto* control : { &e.getNoteControl (pair), &e.getCentControl (pair) })
        {
            SCOPED_TRACE ((control == &e.getNoteControl (pair) ? "note box of pitch class " : "cent box of pitch class ")
                          + std::to_string (pair));
            auto* box = test::openTextBox (*control);
            // Ends the test here, since the lines below use the box.
            ASSERT_NE (box, nullptr);

            // The text as typed, not under the selection's highlight, inside
            // the box's outline.
            box->setHighlightedRegion ({});
            // The area is converted to window coordinates because the picture is taken of the
            // window, with everything that lies behind the text.
            const auto area = window.getLocalArea (box, box->getLocalBounds().reduced (3));
            EXPECT_GE (test::textContrastIn (window.createComponentSnapshot (area, true, 1.0f)), 4.5);
            EXPECT_GE (test::contrastRatio (box->findColour (juce::CaretComponent::caretColourId, true),
                                            box->findColour (juce::TextEditor::backgroundColourId)),
                       4.5);

            // One pair is enough for the pictures: a single note box and a single cent box.
            if (pair == 4)
                test::writeSnapshot (window, control == &e.getNoteControl (pair) ? "TuningNoteBoxTyping" : "TuningCentBoxTyping");

            // Escape closes the box without entering its text, so the next control starts with no
            // box open.
            box->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
            test::deliverPendingMessages();
        }
    }
}

TEST_F (TuningPageTest, QuickEditsReachTheSynthesizerCoalesced)
{
    synthesizer().setLatency (60); // within the shortened exchange timeouts
    openWindow();
    showTuningPage();
    // Showing the page sends the selected tuning. The log is cleared after that has arrived, or
    // its dump would be counted among those of the edits.
    ASSERT_TRUE (synthesizerHolds (library().getTuneScale (0)));
    synthesizer().getLog().clear();

    constexpr int edits = 6;

    // The edits follow each other without letting the editor settle, so that new ones come in
    // while a dump is still being sent.
    for (int i = 0; i < edits; ++i)
        test::typeInto (editor().getNoteControl (i), "G4", false);

    test::deliverPendingMessages();
    // A copy, which serves below as the fixed tuning to compare with. The last edit was on pair 5
    // of page 5, note 65, and G4 is 67.
    const auto final = library().getTuneScale (0);
    EXPECT_EQ (final.getSemitone (65), 67);
    EXPECT_TRUE (synthesizerHolds (final));
    test::deliverPendingMessages();

    // Every edit asks for a transmission; those that came while one was on
    // its way were folded into the next, which carried the latest tuning.
    const x48061_midi::SysExGenerator generator (synthesizer().getChannel());
    const auto dumpOfFinal = generator.createCurrentTuneScaleDataDump (final);
    const auto entries = synthesizer().getLog().getEntries();
    // Counts received scale dumps whatever tuning they carry, by their length and first eight
    // bytes; the length is compared first. The dump of the final tuning serves as the pattern.
    const auto dumps = std::count_if (entries.begin(), entries.end(), [&] (const auto& entry)
    {
        return ! entry.sent && entry.bytes.size() == dumpOfFinal.size()
            && std::equal (dumpOfFinal.begin(), dumpOfFinal.begin() + 8, entry.bytes.begin());
    });

    EXPECT_GE (dumps, 1);
    // Six dumps would mean that no edits were folded together, and a second dump of the final
    // tuning would mean a needless transmission.
    EXPECT_LT (dumps, edits);
    EXPECT_EQ (countReceivedScaleDumps (final), 1);
}

TEST_F (TuningPageTest, InitializeReceiveAndWriteWorkOnTheSelectedTuning)
{
    // The synthesizer and the library differ in slot 1 at different notes, 30 and 10, so each
    // check tells which of the two tunings is in place.
    x48061_data::LibraryData onSynthesizer;
    onSynthesizer.getTuneScale (1).setSemitone (30, 99);
    synthesizer().loadMemory (onSynthesizer);
    library().getTuneScale (1).setSemitone (10, 20);

    openWindow();
    showTuningPage();
    test::click (editor().getScaleButton (1), { 10, 10 });
    test::deliverPendingMessages();

    test::click (editor().getInitializeButton(), { 10, 10 });
    test::deliverPendingMessages();
    EXPECT_EQ (library().getTuneScale (1).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    // Initializing also sends the tuning to the edit buffer; it does not wait for Write.
    EXPECT_TRUE (synthesizerHolds (library().getTuneScale (1)));
    undoManager().undo();
    test::deliverPendingMessages();
    EXPECT_EQ (library().getTuneScale (1).getSemitone (10), 20);

    test::click (editor().getReceiveButton(), { 10, 10 });
    // The command runs on while the message loop turns, and its name and success are added to the
    // finished list when it ends.
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! finished.empty(); }, 10000));
    EXPECT_EQ (finished.back(), std::make_pair (juce::String ("Receive Tuning Scale"), true));
    test::deliverPendingMessages();
    EXPECT_EQ (library().getTuneScale (1).getSemitone (30), 99);

    test::click (editor().getOctaveSelector (2), { 20, 8 });
    test::deliverPendingMessages();
    // Page 2 starts at note 24, so pair 6 is note 30, whose value came from the synthesizer.
    EXPECT_EQ ((int) editor().getNoteControl (6).getValue(), 99);

    test::typeInto (editor().getNoteControl (0), "C2");
    test::click (editor().getWriteButton(), { 10, 10 });
    // The entry of the receive command is still in the list, so the write is the second one.
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return finished.size() == 2; }, 10000));
    EXPECT_EQ (finished.back(), std::make_pair (juce::String ("Write Tuning Scale"), true));
    // Looks at the stored memory, not the edit buffer: pair 0 of page 2 is note 24, and C2 is note
    // 36.
    EXPECT_EQ (synthesizer().getMemory()->getTuneScale (1).getSemitone (24), 36);
}

TEST_F (TuningPageTest, PlayedNotesLightTheDisplays)
{
    // The synthesizer is replaced before the window opens, since a window that is already open
    // would be closed by this.
    startSynthesizer ({ "--virtual-play=50,62" });
    openWindow();
    showTuningPage();
    auto& e = editor();
    // Page 4 covers notes 48 to 59, so 50 is on it as pair 2. Note 62 has the same pitch class but
    // belongs to page 5.
    test::click (e.getOctaveSelector (4), { 20, 8 });
    test::deliverPendingMessages();

    // Scale on octave 4: note 50 lights pitch class 2, note 62 only its key.
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return e.getKeyIndicator (50).isLit(); }, 10000));
    EXPECT_TRUE (e.getPitchClassIndicator (2).isLit());
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return ! e.getKeyIndicator (50).isLit(); }, 10000));
    EXPECT_FALSE (e.getPitchClassIndicator (2).isLit());
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return e.getKeyIndicator (62).isLit(); }, 10000));
    EXPECT_FALSE (e.getPitchClassIndicator (2).isLit());

    // An octave lights its pitch classes from every note.
    test::click (e.getOctaveButton (0), { 10, 10 });
    // Both indicators are tested in one wait, as the notes keep coming and going. With an octave
    // selected, note 62 counts through 62 % 12 = 2.
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return e.getKeyIndicator (62).isLit() && e.getPitchClassIndicator (2).isLit(); }, 10000));
}

TEST_F (TuningPageTest, KeyHighlightsClearOnSlotAndPageChanges)
{
    openWindow();
    showTuningPage();
    auto& e = editor();

    // No release follows, so the highlights checked below have to go out because of the change of
    // slot, page or tab.
    const auto holdNote = [&] (int note)
    {
        synthesizer().playNote (note, 100);
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return e.getKeyIndicator (note).isLit(); }, 10000)) << note;
    };

    holdNote (65);
    EXPECT_TRUE (e.getPitchClassIndicator (5).isLit());
    test::click (e.getScaleButton (2), { 10, 10 });
    EXPECT_FALSE (e.getKeyIndicator (65).isLit());
    EXPECT_FALSE (e.getPitchClassIndicator (5).isLit());

    holdNote (66);
    test::click (e.getOctaveSelector (3), { 20, 8 });
    test::deliverPendingMessages();
    // The key strip shows all octaves and keeps the held note; the pitch class display belongs to
    // the page on show, which has moved from 5 to 3.
    EXPECT_TRUE (e.getKeyIndicator (66).isLit());
    EXPECT_FALSE (e.getPitchClassIndicator (6).isLit());

    // The page is still 3, where note 40 = 3 * 12 + 4 is pair 4.
    holdNote (40);
    EXPECT_TRUE (e.getPitchClassIndicator (4).isLit());
    showProgramPage();
    showTuningPage();
    EXPECT_FALSE (e.getKeyIndicator (40).isLit());
    EXPECT_FALSE (e.getPitchClassIndicator (4).isLit());
}
} // namespace
