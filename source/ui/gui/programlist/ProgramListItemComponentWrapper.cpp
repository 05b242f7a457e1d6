/*
 * Lets one cell component serve any row and either kind of content: setRow passes the row and its
 * selection to both children, show picks the visible one, and mouse events from them go out to the
 * listeners with the current row.
 */
#include "ui/gui/programlist/ProgramListItemComponentWrapper.h"

ProgramListItemComponentWrapper::ProgramListItemComponentWrapper()
{
    // Both children start hidden; neither appears until show is called.
    addChildComponent (label);
    addChildComponent (comboBox);

    // The children's mouse events pass through here as well.
    label.addMouseListener (this, false);
    // True takes in the box's nested text label as well, which can receive presses in the box's
    // place.
    comboBox.addMouseListener (this, true);
}

void ProgramListItemComponentWrapper::setRow (int newRow, bool isSelected)
{
    row = newRow;
    label.setProgramIndex (newRow);
    label.setSelected (isSelected);
    comboBox.setProgramIndex (newRow);
    comboBox.setSelected (isSelected);
}

void ProgramListItemComponentWrapper::show (Shows what)
{
    label.setVisible (what == Shows::name);
    comboBox.setVisible (what == Shows::microtuning);
}

void ProgramListItemComponentWrapper::resized()
{
    // The name starts where the painted cells' texts start (x = 12).
    label.setBounds (getLocalBounds().withTrimmedLeft (12 - label.getBorderSize().getLeft()));
    comboBox.setBounds (0, 0, juce::jmin (comboBoxWidth, getWidth()), getHeight());
}

void ProgramListItemComponentWrapper::mouseDown (const juce::MouseEvent& event)
{
    // An event from a child carries that child's coordinates, so it is converted to the wrapper's
    // before it is handed on.
    itemListeners.callListeners ([&] (ProgramListItemMouseListener& l) { l.itemMouseDown (row, event.getEventRelativeTo (this)); });
}

void ProgramListItemComponentWrapper::mouseDrag (const juce::MouseEvent& event)
{
    itemListeners.callListeners ([&] (ProgramListItemMouseListener& l) { l.itemMouseDrag (row, event.getEventRelativeTo (this)); });
}

void ProgramListItemComponentWrapper::mouseUp (const juce::MouseEvent& event)
{
    itemListeners.callListeners ([&] (ProgramListItemMouseListener& l) { l.itemMouseUp (row, event.getEventRelativeTo (this)); });
}
