/*
 * Drives the real program list with synthetic mouse and key events and reads back what the
 * library, the selection and the synthesizer's log then hold. SetUp prepares ports, preferences
 * and a known library but opens no window; a test calls openList() for that. The list pointer is
 * null until then, so helpers that go through getListBox() must come after it. Clicks, keys and
 * commands travel through the peer or the command manager, and the fixture's helpers then deliver
 * pending messages so that a test sees the settled state.
 */
#include "ProgramListFixture.h"

#include "GuiTestSupport.h"

#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesKeys.h"
#include "application/gui/ApplicationMenuManager.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace test
{
using application::ApplicationUndoManager;
using juce::ModifierKeys;

x48061_data::LibraryData& library()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

juce::String nameOf (int slot)
{
    // Trailing spaces are cut, so a name padded to a fixed length still compares equal to the
    // plain text.
    return library().getProgram (slot).getName().trimEnd();
}

std::vector<int> selection()
{
    return ui::SelectedProgramStatus::getInstance().getSelectedPrograms();
}

void sendMouse (juce::Component& component, juce::Point<int> position, ModifierKeys modifiers)
{
    auto* peer = component.getPeer();
    // A failure here returns from this function only; the calling helper goes on with its next
    // event.
    ASSERT_NE (peer, nullptr);
    ModifierKeys::currentModifiers = modifiers;
    // The peer expects positions relative to its own component, hence the conversion from the
    // component's coordinates.
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                            peer->getComponent().getLocalPoint (&component, position).toFloat(), modifiers,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

void clickWith (juce::Component& component, juce::Point<int> position, ModifierKeys keys)
{
    // Moves the pointer there with no button down, so that the next event counts as a press at
    // this point.
    sendMouse (component, position, keys);
    sendMouse (component, position, keys.withFlags (ModifierKeys::leftButtonModifier));
    sendMouse (component, position, keys);
    // sendMouse leaves its modifiers in this global, and a leftover Ctrl or Shift would leak into
    // later steps.
    ModifierKeys::currentModifiers = {};
}

void dragWith (juce::Component& from, juce::Point<int> start, juce::Component& to, juce::Point<int> end, ModifierKeys keys)
{
    const auto held = keys.withFlags (ModifierKeys::leftButtonModifier);
    sendMouse (from, start, keys);
    sendMouse (from, start, held);

    // The events of the drag go through the source component, so the end point is converted to its
    // coordinates.
    const auto target = from.getLocalPoint (&to, end);

    // Multiplying before dividing keeps the integer steps even: over 100 pixels they fall at 12,
    // 25, 37 and so on, and step 8 lands exactly on the target.
    for (int step = 1; step <= 8; ++step)
        sendMouse (from, start + (target - start) * step / 8, held);

    // Only the button is released; the keys stay down, so a drop that depends on Ctrl still sees
    // it.
    sendMouse (from, target, keys);
    ModifierKeys::currentModifiers = {};
}

void ProgramListFixture::SetUp()
{
    ports.emplace ("tessarine");
    x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&presenter);
    ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());

    // Set before the window opens, because cellPoint() calculates with this height and openList()
    // waits for the list to show it.
    x48061_preferences::PreferencesData::getInstance().setInt (x48061_preferences::PreferencesKeys::programListHeight, rowHeight);
    fillLibrary();
    // Comes after the filling, so a test's undo history starts from the filled library.
    ApplicationUndoManager::getInstance().clearUndoHistory();
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 0 });
    x48061_data::CurrentProgramData::getInstance().clearSelection();
}

void ProgramListFixture::TearDown()
{
    // A drag's picture fades out on the desktop's animator; it must be gone
    // before the windowing system is, at the end of the run.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations (false);
    // The window closes while the synthesizer's ports still exist.
    closeWindow();
    ports.reset();
}

void ProgramListFixture::fillLibrary()
{
    library().initialise();

    for (int i = 0; i < 100; ++i)
    {
        auto& program = library().getProgram (i);
        program.setName ("Prog " + juce::String (i));
        auto block = program.getBlock();
        // The values cycle with the slot, so neighbours differ: slots 0, 1 and 2 get 0, 64 and 128
        // here and 64, 128 and 0 in the next byte.
        block[30] = (uint8_t) ((i % 3) << 6);
        block[31] = (uint8_t) (((i + 1) % 3) << 6);
        block[42] = (uint8_t) (i % 79);
        // Slots 0 to 22 hold their own number; from 23 on the top bit is set over a value of 0 to
        // 11, so slot 23 gets 139 and slot 24 gets 128.
        block[38] = (uint8_t) (i < 23 ? i : 128 + i % 12);
        program.setBlock (block.data(), block.size());
    }

    // Slot 1 therefore isn't called "Prog 1"; expectTheWidestNameFitsItsCell() relies on this
    // name.
    library().getProgram (1).setName ("WWWWWWWWWWWW");
}

ProgramListComponent& ProgramListFixture::openList()
{
    auto& mainWindow = openWindow();
    list = findChild<ProgramListComponent> (mainWindow);

    // The function returns a reference, so it can't use a gtest ASSERT, which needs a void
    // function; the exception ends the test instead.
    if (list == nullptr)
        throw std::runtime_error ("no program list in the main window");

    runMessageLoopUntil ([this] { return getListBox().getRowHeight() == rowHeight && getListBox().isShowing(); });

    // Keys go to the focused window, as they do for a user.
    window->toFront (true);
    runMessageLoopUntil ([this] { return window->getPeer() != nullptr && window->getPeer()->isFocused(); });
    return *list;
}

juce::Point<int> ProgramListFixture::cellPoint (int row, int columnId, int dx)
{
    auto& listBox = getListBox();
    const auto column = listBox.getHeader().getColumnPosition (listBox.getHeader().getIndexOfColumnId (columnId, true));
    // Row 4 in an unscrolled list gives 28 + 100 + 12 = 140; scrolled down by 50 pixels it gives
    // 90. The row isn't scrolled into view here.
    const auto y = headerHeight + row * rowHeight - listBox.getViewport()->getViewPositionY() + rowHeight / 2;
    // Stays near the left edge of wide columns: a width of 100 gives 30, a width of 40 gives 20.
    return { column.getX() + juce::jmin (30, column.getWidth() / 2) + dx, y };
}

void ProgramListFixture::click (int row, int columnId, ModifierKeys keys)
{
    // Must precede cellPoint(), which reads the scroll position.
    getListBox().scrollToEnsureRowIsOnscreen (row);
    clickWith (getListBox(), cellPoint (row, columnId), keys);
    deliverPendingMessages();
}

ProgramListItemComponentWrapper& ProgramListFixture::cell (int row, int columnId)
{
    // The column id comes before the row here, the reverse of this method's own parameters.
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*> (getListBox().getCellComponent (columnId, row));

    if (wrapper == nullptr)
        throw std::runtime_error ("no cell component");

    return *wrapper;
}

bool ProgramListFixture::renameInPlace (int row, const juce::String& typed, const juce::KeyPress& finish)
{
    auto& label = cell (row, x48061_ui::ProgramListView::nameColumn).getLabel();
    const auto point = label.getLocalBounds().getCentre();
    clickWith (label, point, {});
    // The second click follows at once at the same point, which makes the pair a double-click.
    clickWith (label, point, {});
    test::runMessageLoopUntil ([&] { return label.getCurrentTextEditor() != nullptr; });
    auto* editor = label.getCurrentTextEditor();

    if (editor == nullptr)
        return false;

    editor->setText (typed, false);

    // A default-constructed KeyPress is invalid and selects the ending by a click ten rows further
    // down.
    if (finish.isValid())
        test::pressKey (*editor, finish);
    else
        click (row + 10, x48061_ui::ProgramListView::numberColumn); // the editor loses its focus

    deliverPendingMessages();
    // Tells only that the editor closed, not whether the name was accepted; check that with
    // nameOf().
    return label.getCurrentTextEditor() == nullptr;
}

bool ProgramListFixture::pressKey (const juce::KeyPress& key)
{
    // Keys reach the focused component of the focused window. Without a
    // window manager the test display hands the window its focus late.
    auto& listBox = getListBox();

    if (! listBox.hasKeyboardFocus (true))
    {
        window->toFront (true);
        runMessageLoopUntil ([this] { return window->getPeer()->isFocused(); });
        listBox.grabKeyboardFocus();
    }

    EXPECT_TRUE (listBox.hasKeyboardFocus (true));
    // The qualifier is needed: a plain pressKey would find this member function first.
    const auto handled = test::pressKey (getListBox(), key);
    deliverPendingMessages();
    return handled;
}

int ProgramListFixture::countProgramDumpsToTheEditBuffer()
{
    // Counts over the whole log, so the effect of one action is the difference between a count
    // before and a count after it.
    int count = 0;

    for (const auto& entry : synthesizer().getLog().getEntries())
        if (! entry.sent && entry.bytes.size() > 300 && entry.bytes.size() > 6 && entry.bytes[6] == 0x40)
            ++count;

    return count;
}

void ProgramListFixture::invoke (int commandId)
{
    // False makes the call synchronous, so the command has run before the pending messages are
    // delivered.
    EXPECT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (commandId, false)) << commandId;
    deliverPendingMessages();
}

void ProgramListFixture::expectTheWidestNameFitsItsCell()
{
    auto& label = cell (1, x48061_ui::ProgramListView::nameColumn).getLabel();
    const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    const auto textWidth = label.getFont().getStringWidthFloat (label.getText());
    // The label may squeeze its text down to the minimum scale: at 0.7, a text 100 wide needs an
    // area of at least 70.
    EXPECT_LE (textWidth * label.getMinimumHorizontalScale(), (float) textArea.getWidth());
    // The 1 is a position among the visible columns, not a column id.
    EXPECT_LE (label.getParentComponent()->getRight(), getListBox().getHeader().getColumnPosition (1).getRight());
}
} // namespace test
