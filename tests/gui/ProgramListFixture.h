#pragma once

#include "MainWindowFixture.h"
#include "VirtualSynthesizerPorts.h"

#include "data/library/LibraryData.h"
#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "ui/gui/programlist/ProgramListComponent.h"

#include <optional>

namespace test
{
x48061_data::LibraryData& library();
juce::String nameOf (int slot);
std::vector<int> selection();

template <typename Wanted>
Wanted* findChild (juce::Component& parent)
{
    if (auto* found = dynamic_cast<Wanted*> (&parent))
        return found;

    for (auto* child : parent.getChildren())
        if (auto* found = findChild<Wanted> (*child))
            return found;

    return nullptr;
}

/** One mouse event as the window system delivers it; the modifier keys are
    also made the current ones, as the X event handling does. */
void sendMouse (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers);

void clickWith (juce::Component& component, juce::Point<int> position, juce::ModifierKeys keys);

/** Presses at one point, drags in steps to another and releases there. */
void dragWith (juce::Component& from, juce::Point<int> start, juce::Component& to, juce::Point<int> end, juce::ModifierKeys keys);

/** The real main window with the program list, live transmission going to a
    virtual synthesizer, and the real application commands. */
class ProgramListFixture : public MainWindowFixture
{
public:
    static constexpr int rowHeight = 25;
    static constexpr int headerHeight = 28;

protected:

    void SetUp() override;
    void TearDown() override;

    static void fillLibrary();

    ProgramListComponent& openList();

    ui::DraggableTableListBox& getListBox() { return list->getListBox(); }

    /** A point in the middle of a row's cell, in list box coordinates. */
    juce::Point<int> cellPoint (int row, int columnId, int dx = 0);

    void click (int row, int columnId, juce::ModifierKeys keys = {});

    ProgramListItemComponentWrapper& cell (int row, int columnId);

    /** Double-clicks a name, types into its editor and ends the edit with
        the key, or by a click elsewhere without one: whether the editor
        closed. */
    bool renameInPlace (int row, const juce::String& typed, const juce::KeyPress& finish);

    bool pressKey (const juce::KeyPress& key);

    /** The current program dumps (edit buffer) the synthesizer has received. */
    int countProgramDumpsToTheEditBuffer();

    static void invoke (int commandId);

    /** The widest name is drawn whole (narrowed at most to the label's
        limit) inside its cell, so it never runs into the next column. */
    void expectTheWidestNameFitsItsCell();

    x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting shortTimeouts { 200 };
    x48061_midi::VirtualSynthesizer& synthesizer() { return ports->getSynthesizer(); }

    std::optional<VirtualSynthesizerPorts> ports;
    x48061_midi::HeadlessCommunicationPresenter presenter;
    ProgramListComponent* list = nullptr;
};
} // namespace test
