#include "ui/gui/window/LeftPaneComponent.h"

#include "application/PreferencesData.h"
#include "application/PreferencesDataChangeBroadcaster.h"
#include "application/PreferencesKeys.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/drag/ProgramListDragItem.h"
#include "ui/gui/programlist/ProgramListColours.h"

LeftPaneComponent::LeftPaneComponent()
{
    programList.setLookAndFeel (&lookAndFeel);
    programList.setHeaderHeight (headerHeight);
    programList.setDragDescriptions (ui::ProgramListDragItem::typeName, ui::PresetDataDragItem::typeName);
    programList.setDragColours (juce::Colour (ProgramListColours::copyTarget), juce::Colour (ProgramListColours::insertMarker));
    addAndMakeVisible (programList);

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
    rowHeight = x48061_preferences::PreferencesData::getInstance().getInt (x48061_preferences::PreferencesKeys::programListHeight, 0);
    // Start-up always stores the preference; without it the rows keep a
    // readable height rather than shrinking to one pixel.
    programList.setRowHeight (rowHeight > 0 ? rowHeight : x48061_preferences::PreferencesData::defaultProgramListHeight);
}
