/*
 * Fills the pane with the program list and sets up its look, header and drag types once, in the
 * constructor. The row height alone changes later: each preferences notification reads it again
 * and passes it to the list.
 */
#include "ui/gui/window/LeftPaneComponent.h"

#include "ui/drag/PresetDataDragItem.h"
#include "ui/drag/ProgramListDragItem.h"
#include "ui/gui/programlist/ProgramListColours.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

LeftPaneComponent::LeftPaneComponent()
{
    programList.setLookAndFeel (&lookAndFeel);
    programList.setHeaderHeight (headerHeight);
    programList.setDragDescriptions (ui::ProgramListDragItem::typeName, ui::PresetDataDragItem::typeName);
    programList.setDragColours (juce::Colour (ProgramListColours::copyTarget), juce::Colour (ProgramListColours::insertMarker));
    addAndMakeVisible (programList);

    // Called directly once, so that the list has its row height before any notification comes.
    preferencesDataChanged();
    application::PreferencesDataChangeBroadcaster::getInstance().addListener (this);
}

LeftPaneComponent::~LeftPaneComponent()
{
    if (auto* broadcaster = application::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);

    programList.setLookAndFeel (nullptr);
}

void LeftPaneComponent::resized()
{
    programList.setBounds (getLocalBounds());
}

void LeftPaneComponent::preferencesDataChanged()
{
    // The member keeps the value as read: with the preference missing, getRowHeight gives 0 while
    // the list uses the default height.
    rowHeight = x48061_preferences::ViewPreferences::getCurrent().getInt (x48061_preferences::PreferencesKeys::programListHeight, 0);
    // Start-up always stores the preference; without it the rows keep a
    // readable height rather than shrinking to one pixel.
    programList.setRowHeight (rowHeight > 0 ? rowHeight : x48061_preferences::ViewPreferences::defaultProgramListHeight);
}
