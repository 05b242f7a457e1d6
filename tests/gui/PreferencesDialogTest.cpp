/*
 * Opens the preferences dialog on virtual or fake ALSA ports, works its controls and checks what
 * is shown, stored and applied. A test prepares the preferences and the device manager and, in
 * most cases, passes runDialog() an action that ends by closing the dialog; the results are then
 * read from the preferences, the file, the device manager and the font library. Nearly all of this
 * state is process-wide, so SetUp() installs the service first and TearDown() stops the scanner
 * and resets the shared state before the synthesizer goes. Effects that arrive through the message
 * loop are awaited or delivered explicitly.
 */
#include "GuiTestSupport.h"

#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/preferences/PreferencesKeys.h"
#include "application/PreferencesTestFolder.h"
#include "ui/window/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/preferences/PreferencesDialog.h"
#include "ui/gui/preferences/PreferencesEditComponent.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/port/AlsaMidiService.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/FakeAlsaSequencer.h"
#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/window/ModalDialogState.h"

#include <gtest/gtest.h>

namespace
{
using x48061_preferences::PreferencesData;
using x48061_preferences::PreferencesDialog;
namespace Keys = x48061_preferences::PreferencesKeys;

PreferencesData& preferences()
{
    return PreferencesData::getInstance();
}

midi::MidiDeviceManager& devices()
{
    return midi::MidiDeviceManager::getInstance();
}

// Listens for exactly as long as it lives, so it has to be created before the dialog whose
// notifications it counts. Notifications arrive through the message loop, which a test must run
// before it reads the count.
class BroadcastCounter : public application::PreferencesDataChangeBroadcasterObserver
{
public:
    BroadcastCounter() { application::PreferencesDataChangeBroadcaster::getInstance().addListener (this); }
    ~BroadcastCounter() override { application::PreferencesDataChangeBroadcaster::getInstance().removeListener (this); }

    void preferencesDataChanged() override { ++notifications; }

    int notifications = 0;
};

/** The dialog against the ports of the virtual MIDI service: an unrelated
    port pair first, then the virtual synthesizer's ports. */
class PreferencesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        service = std::make_shared<midi::VirtualMidiService>();
        // Added before the synthesizer exists, so the unrelated ports get index 0 and the
        // synthesizer's ports index 1. The tests rely on that order when they select by id.
        service->addInputPort ({ "Keyboard In" });
        service->addOutputPort ({ "Keyboard Out" });
        midi::MidiServiceRegistry::setActiveService (service);

        x48061_midi::VirtualSynthesizer::Settings settings;
        settings.portName = synthesizerPort;
        // Shares the service made active above and adds its own input and output port to it.
        synthesizer = std::make_unique<x48061_midi::VirtualSynthesizer> (service, settings);

        devices().setProductId (x48061_midi::VirtualSynthesizer::productId);
        devices().setAutoScan (true);
        // The tests build on these defaults: automatic ports, automatic receive and the write
        // warning are on, the port names are empty and the row height is 25.
        preferences().addStartupDefaults();
    }

    void TearDown() override
    {
        // The scan thread has to end first, since it works with the ports and state that are taken
        // down next. What it has already posted is delivered while its receivers still exist.
        devices().getScanner().stopThread (5000);
        test::deliverPendingMessages();
        // The device manager closes its ports before the synthesizer goes.
        test::SharedStateReset::resetAll();
        synthesizer.reset();
    }

    /** Shows the dialog, lets the action work on its content, and returns
        the dialog's result. */
    int runDialog (const std::function<void (PreferencesEditComponent&)>& action)
    {
        // Must be in place before show(), which returns only once the dialog is closed. The action
        // therefore has to close the dialog itself, by a button or a key.
        const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            dialogTitle = window.getName();
            action (test::contentOf<PreferencesEditComponent> (window));
        });

        const auto result = PreferencesDialog::show (devices());
        // If the dialog never opened, none of the expectations inside the action would have run,
        // and the test would pass without checking anything.
        EXPECT_TRUE (driver.hasActed());
        EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
        return result;
    }

    static void clickOn (juce::Component& component)
    {
        test::click (component, component.getLocalBounds().getCentre());
    }

    // Gives null when the file is missing or is not well-formed XML, so callers check the pointer
    // before they use it.
    static std::unique_ptr<juce::XmlElement> readFile (const juce::File& file)
    {
        return juce::XmlDocument::parse (file);
    }

    // A missing element gives "(missing)" and not an empty string, so a preference that was never
    // written can be told from one stored empty.
    static juce::String valueInFile (const juce::XmlElement& root, const char* key)
    {
        const auto* element = root.getChildByName (key);
        return element != nullptr ? element->getStringAttribute ("Value") : "(missing)";
    }

    static constexpr const char* synthesizerPort = "tessarine (virtual)";

    test::PreferencesTestFolder folder;
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    std::shared_ptr<midi::VirtualMidiService> service;
    std::unique_ptr<x48061_midi::VirtualSynthesizer> synthesizer;
    juce::String dialogTitle;
};

TEST_F (PreferencesDialogTest, ThePortListsFollowPortsComingAndGoingWhileItIsOpen)
{
    using test::FakeAlsaSequencer;
    using AlsaEvent = midi::AlsaSequencer::Event;

    auto owned = std::make_unique<FakeAlsaSequencer>();
    // Ownership moves into the service below; the plain pointer stays usable because the registry
    // keeps that service, and with it the sequencer, for the whole test.
    auto* fake = owned.get();
    const auto through = FakeAlsaSequencer::makePort (14, 0, "Midi Through", "Midi Through Port-0");
    const auto interface = FakeAlsaSequencer::makePort (20, 0, "tessarine", "tessarine MIDI 1");
    fake->setPorts ({ through, interface });
    // Takes the place of the virtual service from SetUp(), so the dialog lists only the two ports
    // set here.
    midi::MidiServiceRegistry::setActiveService (std::make_shared<midi::AlsaMidiService> (std::move (owned), "tessarine Patchbook"));
    preferences().setBool (Keys::midiPortAutoScan, false);
    // A port's name is made of the client's name and the port's name joined by a colon: client
    // "tessarine" with port "tessarine MIDI 1" gives this text.
    preferences().setString (Keys::midiInPort, "tessarine: tessarine MIDI 1");
    preferences().setString (Keys::midiOutPort, "tessarine: tessarine MIDI 1");

    runDialog ([&] (PreferencesEditComponent& dialog)
    {
        auto& input = dialog.getInputPortBox();
        ASSERT_EQ (input.getNumItems(), 2);
        EXPECT_EQ (input.getText(), "tessarine: tessarine MIDI 1");

        // The port list changes before the announcement is pushed, so the refresh that follows it
        // already reads the new list.
        fake->setPorts ({ through });
        fake->pushAnnouncement (AlsaEvent::Type::clientExited, { 20, -1 });
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return input.getNumItems() == 1; }));
        EXPECT_EQ (input.getItemText (0), "Midi Through: Midi Through Port-0");
        // The chosen port is gone, and the box shows no choice instead of moving on to the
        // remaining port.
        EXPECT_EQ (input.getText(), "");

        // A second interface of the same kind is told apart from the first.
        fake->setPorts ({ through, interface, FakeAlsaSequencer::makePort (24, 0, "tessarine", "tessarine MIDI 1") });
        fake->pushAnnouncement (AlsaEvent::Type::portStarted, { 24, 0 });
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return dialog.getOutputPortBox().getNumItems() == 3; }));
        // Clients 20 and 24 carry identical names, so the later one gets the suffix (2). It is the
        // third entry, after the through port and the first interface.
        EXPECT_EQ (dialog.getOutputPortBox().getItemText (2), "tessarine: tessarine MIDI 1 (2)");

        // Id 3 is the entry at index 2. The choice lives only in the box: the stored preference
        // still names the first interface, so a refresh that read the preference again would lose
        // it.
        dialog.getOutputPortBox().setSelectedId (3, juce::dontSendNotification);
        // Announces a port that is not in the list, which causes a refresh without any change to
        // the entries.
        fake->pushAnnouncement (AlsaEvent::Type::portStarted, { 28, 0 });
        ASSERT_TRUE (test::deliverPendingMessages());
        EXPECT_EQ (dialog.getOutputPortBox().getText(), "tessarine: tessarine MIDI 1 (2)") << "a refresh keeps the choice";

        clickOn (dialog.getCancelButton());
    });
}

TEST_F (PreferencesDialogTest, ShowsTheStoredValuesAndThePortsOfTheActiveService)
{
    // The stored values come first, then what the dialog has to make of them: the slider position
    // and the selected port names.
    struct Case
    {
        bool autoScan, autoReceive, warn;
        juce::String inputPort, outputPort;
        int rowHeight, sliderPosition;
        const char* selectedInput;
        const char* selectedOutput;
    };

    // A row height goes to the first step that is not smaller: 20 gives position 0, 25 gives 1,
    // and 27 gives 2, the step for 30. 50 lies above the 40 of position 4 and stays at that last
    // position. "Unplugged" is not among the ports, so nothing is selected.
    const Case cases[] = {
        { false, false, true, synthesizerPort, "Keyboard Out", 27, 2, synthesizerPort, "Keyboard Out" },
        { true, true, false, "Keyboard In", synthesizerPort, 50, 4, "Keyboard In", synthesizerPort },
        { false, true, true, "Unplugged", "", 20, 0, "", "" },
        { true, true, true, "", "", 25, 1, "", "" },
    };

    for (const auto& c : cases)
    {
        preferences().setBool (Keys::midiPortAutoScan, c.autoScan);
        preferences().setBool (Keys::autoReceive, c.autoReceive);
        preferences().setBool (Keys::warnBeforeWriting, c.warn);
        preferences().setString (Keys::midiInPort, c.inputPort);
        preferences().setString (Keys::midiOutPort, c.outputPort);
        preferences().setInt (Keys::programListHeight, c.rowHeight);

        runDialog ([&] (PreferencesEditComponent& dialog)
        {
            EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 0, 540, 315));
            // The toggle asks for manual ports while the preference stores automatic ones, so the
            // two are opposites.
            EXPECT_EQ (dialog.getManualPortsToggle().getToggleState(), ! c.autoScan);
            EXPECT_EQ (dialog.getAutoReceiveToggle().getToggleState(), c.autoReceive);
            EXPECT_EQ (dialog.getWriteWarningToggle().getToggleState(), c.warn);

            for (auto* box : { &dialog.getInputPortBox(), &dialog.getOutputPortBox() })
            {
                // Automatic ports only disable the boxes; they are still filled and still show the
                // stored choice.
                EXPECT_EQ (box->isEnabled(), ! c.autoScan) << c.rowHeight;
                ASSERT_EQ (box->getNumItems(), 2);
                // An id of 0 means "nothing selected" in a ComboBox, so the ids cannot start at
                // the port index itself.
                EXPECT_EQ (box->getItemId (1), 2) << "ids are the port index + 1";
            }

            EXPECT_EQ (dialog.getInputPortBox().getItemText (0), "Keyboard In");
            EXPECT_EQ (dialog.getInputPortBox().getItemText (1), synthesizerPort);
            EXPECT_EQ (dialog.getOutputPortBox().getItemText (0), "Keyboard Out");
            EXPECT_EQ (dialog.getInputPortBox().getText(), c.selectedInput) << c.rowHeight;
            EXPECT_EQ (dialog.getOutputPortBox().getText(), c.selectedOutput) << c.rowHeight;
            EXPECT_EQ ((int) dialog.getListSizeSlider().getValue(), c.sliderPosition) << c.rowHeight;
            // The slider counts from 0 and the label from 1.
            EXPECT_EQ (dialog.getListSizeValueLabel().getText(), juce::String (c.sliderPosition + 1));

            test::writeSnapshot (*dialog.getTopLevelComponent(), "preferences-dialog");
            clickOn (dialog.getCancelButton());
        });
    }

    EXPECT_EQ (dialogTitle, "Preferences");
}

TEST_F (PreferencesDialogTest, ManualPortsEnableTheBoxesAndTheSliderMovesItsLabel)
{
    runDialog ([] (PreferencesEditComponent& dialog)
    {
        // Automatic ports are the default, so the first click switches to manual ports and the
        // second one back.
        clickOn (dialog.getManualPortsToggle());
        EXPECT_TRUE (dialog.getInputPortBox().isEnabled());
        EXPECT_TRUE (dialog.getOutputPortBox().isEnabled());

        // The synchronous notification updates the label before the next line reads it.
        dialog.getListSizeSlider().setValue (3, juce::sendNotificationSync);
        EXPECT_EQ (dialog.getListSizeValueLabel().getText(), "4");

        clickOn (dialog.getManualPortsToggle());
        EXPECT_FALSE (dialog.getInputPortBox().isEnabled());
        EXPECT_FALSE (dialog.getOutputPortBox().isEnabled());

        clickOn (dialog.getCancelButton());
    });

    // The slider was at position 3 when the dialog was cancelled, and the default of 25 is still
    // stored.
    EXPECT_EQ (preferences().getInt (Keys::programListHeight, 0), 25) << "the slider alone stores nothing";
}

TEST_F (PreferencesDialogTest, OkWritesTheFileAndAppliesTheNamedPortsAndTheListSize)
{
    const BroadcastCounter broadcasts;

    const auto result = runDialog ([] (PreferencesEditComponent& dialog)
    {
        // All three preferences start as on, so one click each has to leave "0" in the file.
        // Manual ports come first because they enable the two boxes.
        clickOn (dialog.getManualPortsToggle());
        clickOn (dialog.getAutoReceiveToggle());
        clickOn (dialog.getWriteWarningToggle());
        // Id 2 is port index 1, the synthesizer's port; id 1 would be the unrelated keyboard.
        dialog.getInputPortBox().setSelectedId (2);
        dialog.getOutputPortBox().setSelectedId (2);
        dialog.getListSizeSlider().setValue (4);
        clickOn (dialog.getOkButton());
    });

    EXPECT_EQ (result, 1);

    const auto file = readFile (folder.getFile());
    ASSERT_NE (file, nullptr) << "written at once, not only at exit";
    EXPECT_EQ (valueInFile (*file, Keys::midiPortAutoScan), "0");
    EXPECT_EQ (valueInFile (*file, Keys::autoReceive), "0");
    EXPECT_EQ (valueInFile (*file, Keys::warnBeforeWriting), "0");
    EXPECT_EQ (valueInFile (*file, Keys::midiInPort), synthesizerPort);
    EXPECT_EQ (valueInFile (*file, Keys::midiOutPort), synthesizerPort);
    // Slider position 4 is stored as the row height it stands for, not as the position.
    EXPECT_EQ (valueInFile (*file, Keys::programListHeight), "40");

    EXPECT_FALSE (devices().isAutoScan());
    EXPECT_EQ (devices().getInputPortName(), synthesizerPort);
    EXPECT_EQ (devices().getOutputPortName(), synthesizerPort);
    EXPECT_TRUE (devices().arePortsOpen()) << "the named ports open at once";
    // The indices show that the names were resolved to the synthesizer's ports and not merely
    // stored.
    EXPECT_EQ (devices().getInputPortIndex(), synthesizer->getInputPortIndex());
    EXPECT_EQ (devices().getOutputPortIndex(), synthesizer->getOutputPortIndex());

    // The list font follows the row height at once: 24 for a row of 40, the same ratio of 0.6 as
    // the 18 for a row of 30 in the next test.
    EXPECT_FLOAT_EQ (ui::FontLibrary::getInstance().getFont ("ProgramListName").getHeight(), 24.0f);
    // The notification is not expected to have arrived when the dialog returns, so the message
    // loop has to run for it.
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return broadcasts.notifications > 0; }));
}

TEST_F (PreferencesDialogTest, OkOrReturnWithoutChangesRoundsTheRowHeightUpToTheTable)
{
    const std::pair<const char*, std::function<void (PreferencesEditComponent&)>> confirmers[] = {
        { "OK", [] (PreferencesEditComponent& dialog) { clickOn (dialog.getOkButton()); } },
        { "Return", [] (PreferencesEditComponent& dialog) { test::pressKey (dialog, juce::KeyPress (juce::KeyPress::returnKey)); } },
    };

    for (const auto& [what, confirm] : confirmers)
    {
        // The previous pass left 30 behind, which would hide the rounding. Deleting the file as
        // well makes its existence below proof that this pass wrote it.
        preferences().setInt (Keys::programListHeight, 27);
        folder.getFile().deleteFile();

        EXPECT_EQ (runDialog (confirm), 1) << what;

        // 27 lies between the steps 25 and 30; the slider shows the upper one, and confirming
        // stores that step although nobody moved the slider.
        EXPECT_EQ (preferences().getInt (Keys::programListHeight, 0), 30) << what;
        EXPECT_TRUE (folder.getFile().existsAsFile()) << what;
        EXPECT_FLOAT_EQ (ui::FontLibrary::getInstance().getFont ("ProgramListNumber").getHeight(), 18.0f) << what;
    }
}

TEST_F (PreferencesDialogTest, GoingBackToAutomaticPortsScansAndFindsTheSynthesizer)
{
    preferences().setBool (Keys::midiPortAutoScan, false);
    preferences().setString (Keys::midiInPort, "Keyboard In");
    preferences().setString (Keys::midiOutPort, "Keyboard Out");
    // The device manager keeps its own setting and port names beside the preferences, so both are
    // put into the same manual state before the dialog opens.
    devices().setAutoScan (false);
    devices().setInputPortName ("Keyboard In");
    devices().setOutputPortName ("Keyboard Out");
    // The ports have to be open here, or finding them closed after the dialog would prove nothing.
    ASSERT_TRUE (devices().openPorts());

    runDialog ([] (PreferencesEditComponent& dialog)
    {
        clickOn (dialog.getManualPortsToggle());
        clickOn (dialog.getOkButton());
    });

    EXPECT_TRUE (devices().isAutoScan());
    EXPECT_FALSE (devices().arePortsOpen()) << "the old ports are given up";
    // The scan started by OK goes on after the dialog has closed, so its end is awaited with the
    // message loop running.
    ASSERT_TRUE (test::runMessageLoopUntil ([] { return devices().isScanCompleted(); }, 10000));
    EXPECT_TRUE (devices().isDeviceFound());
    // The index is the synthesizer's and no longer that of the keyboard, which was in use before.
    EXPECT_EQ (devices().getInputPortIndex(), synthesizer->getInputPortIndex());

    EXPECT_TRUE (devices().openPorts()) << "the next communication opens the synthesizer's ports";
}

TEST_F (PreferencesDialogTest, CancelAndEscapeLeaveEverythingAsItWas)
{
    // Both values differ from anything the dialog could apply: slider position 0 would store 20,
    // and no port is called "before". A change that slipped through would be visible.
    preferences().setInt (Keys::programListHeight, 35);
    devices().setInputPortName ("before");

    const std::pair<const char*, std::function<void (PreferencesEditComponent&)>> closers[] = {
        { "Cancel", [] (PreferencesEditComponent& dialog) { clickOn (dialog.getCancelButton()); } },
        { "Escape", [] (PreferencesEditComponent& dialog) { test::pressKey (dialog, juce::KeyPress (juce::KeyPress::escapeKey)); } },
    };

    for (const auto& [what, close] : closers)
    {
        // Made anew in each pass, so the notification from Cancel is not counted for Escape.
        const BroadcastCounter broadcasts;

        // The structured binding is copied into the lambda by an init capture, because C++17 does
        // not allow a lambda to capture the binding itself.
        const auto result = runDialog ([&, close = close] (PreferencesEditComponent& dialog)
        {
            clickOn (dialog.getManualPortsToggle());
            clickOn (dialog.getAutoReceiveToggle());
            clickOn (dialog.getWriteWarningToggle());
            dialog.getInputPortBox().setSelectedId (1);
            dialog.getListSizeSlider().setValue (0);
            close (dialog);
        });

        EXPECT_EQ (result, 0) << what;
        // Setting a preference in the test changes only the value in memory, so a file here could
        // come only from the dialog.
        EXPECT_FALSE (folder.getFile().exists()) << what;
        EXPECT_TRUE (preferences().getBool (Keys::midiPortAutoScan, false)) << what;
        EXPECT_TRUE (preferences().getBool (Keys::autoReceive, false)) << what;
        EXPECT_TRUE (preferences().getBool (Keys::warnBeforeWriting, false)) << what;
        EXPECT_EQ (preferences().getString (Keys::midiInPort, "x"), "") << what;
        EXPECT_EQ (preferences().getInt (Keys::programListHeight, 0), 35) << what;
        EXPECT_TRUE (devices().isAutoScan()) << what;
        EXPECT_EQ (devices().getInputPortName(), "before") << what;
        // Switching the port mode inside the dialog must not have started a scan either.
        EXPECT_FALSE (devices().getScanner().isThreadRunning()) << what;

        // Cancel refreshes the lists (their height is put back); Escape just closes.
        test::deliverPendingMessages();
        EXPECT_EQ (broadcasts.notifications, juce::String (what) == "Cancel" ? 1 : 0) << what;
    }
}

TEST_F (PreferencesDialogTest, NothingOpensWhileAnotherDialogIsOpen)
{
    // Counts as an open dialog for as long as it exists, here to the end of the test.
    const ui::ModalDialogScope otherDialog;

    // -1 stands for "not shown", apart from 0 for a cancelled and 1 for a confirmed dialog. No
    // driver is needed, since the call returns without opening anything.
    EXPECT_EQ (PreferencesDialog::show (devices()), -1);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
}

TEST_F (PreferencesDialogTest, TheCommandOpensTheDialogInTheInterfaceLanguage)
{
    for (const auto* locale : { "en_US.UTF-8", "ja_JP.UTF-8" })
    {
        const test::ScopedInterfaceLanguage interfaceLanguage { locale };
        // The menu manager is a singleton that may already exist from another language; deleting
        // it makes getInstance() below build a new one under the current locale.
        x48061_menu::ApplicationMenuManager::deleteInstance();
        juce::String cancelText;

        // runDialog() cannot be used here, because the dialog is opened by the menu command and
        // not by a direct call to show().
        const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            dialogTitle = window.getName();
            auto& dialog = test::contentOf<PreferencesEditComponent> (window);
            cancelText = dialog.getCancelButton().getButtonText();
            test::writeSnapshot (window, juce::String ("preferences-dialog-") + juce::String (locale).substring (0, 2));
            clickOn (dialog.getCancelButton());
        });

        // The second argument asks for a synchronous call, so the dialog has been opened, read and
        // cancelled by the time this returns.
        EXPECT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (x48061_menu::CommandIds::preferences, false));
        EXPECT_TRUE (driver.hasActed()) << locale;
        // The Japanese text is given as UTF-8 bytes and wrapped in CharPointer_UTF8, since a
        // juce::String made from a plain char pointer expects ASCII.
        EXPECT_EQ (dialogTitle, juce::String (locale) == "en_US.UTF-8" ? juce::String ("Preferences") : juce::String (juce::CharPointer_UTF8 ("\xe7\x92\xb0\xe5\xa2\x83\xe8\xa8\xad\xe5\xae\x9a")));
        EXPECT_EQ (cancelText, juce::String (locale) == "en_US.UTF-8" ? juce::String ("Cancel") : juce::String (juce::CharPointer_UTF8 ("\xe3\x82\xad\xe3\x83\xa3\xe3\x83\xb3\xe3\x82\xbb\xe3\x83\xab")));
    }
}
} // namespace
