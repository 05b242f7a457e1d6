#include "ui/gui/window/ProgramPaneComponent.h"

#include "ui/gui/window/FocusMark.h"

#include <utility>

ProgramPaneComponent::ProgramPaneComponent (const x48061_ui::MainWindowConnections& connections)
    : x48061_ui::MainWindowTarget (connections)
{
    addAndMakeVisible (leftPane);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

ProgramPaneComponent::~ProgramPaneComponent()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void ProgramPaneComponent::resized()
{
    leftPane.setBounds (getLocalBounds().withTrimmedBottom (hiddenBottom));
}

bool ProgramPaneComponent::listHasFocus()
{
    // The list itself, or a name cell, which a click on a row focuses and
    // which leaves its keys to the list; a drop-down or an open name editor
    // shows the focus itself.
    auto& list = leftPane.getProgramList().getListBox();
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    return focused == &list || (list.isParentOf (focused) && dynamic_cast<juce::Label*> (focused) != nullptr);
}

void ProgramPaneComponent::paintOverChildren (juce::Graphics& g)
{
    // Drawn over the list, which fills the pane, so that it shows on the
    // rows and the header alike.
    if (listHasFocus())
        ui::FocusMark::paint (g, leftPane.getBounds());
}

void ProgramPaneComponent::globalFocusChanged (juce::Component*)
{
    if (std::exchange (listMarked, listHasFocus()) != listMarked)
        repaint (leftPane.getBounds());
}

std::vector<juce::Component*> ProgramPaneComponent::getFocusOrder()
{
    auto& list = leftPane.getProgramList().getListBox();
    std::vector<juce::Component*> order { &list };
    const auto selected = list.getSelectedRows();

    for (int i = 0; i < selected.size(); ++i)
        if (auto* cell = dynamic_cast<ProgramListItemComponentWrapper*> (list.getCellComponent (x48061_ui::ProgramListView::microtuningColumn, selected[i])))
            order.push_back (&cell->getComboBox());

    return order;
}
