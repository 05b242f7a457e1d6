/*
 * Listens to the preferences broadcaster for as long as the pane lives and copies the row height
 * on each notification; before the first one it stays 0.
 */
#include "ui/gui/LeftPaneComponent.h"

#include "application/PreferencesData.h"
#include "application/PreferencesDataChangeBroadcaster.h"
#include "application/PreferencesKeys.h"

LeftPaneComponent::LeftPaneComponent()
{
    setSize (840, 400);
    application::PreferencesDataChangeBroadcaster::getInstance().addListener (this);
}

LeftPaneComponent::~LeftPaneComponent()
{
    // The broadcaster may already be gone at this point, and asking for it must not create it
    // again.
    if (auto* broadcaster = application::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);
}

void LeftPaneComponent::preferencesDataChanged()
{
    rowHeight = x48061_preferences::PreferencesData::getInstance().getInt (x48061_preferences::PreferencesKeys::programListHeight, 0);
}
