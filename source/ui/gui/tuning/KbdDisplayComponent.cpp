/*
 * Paints one octave of keys over a colour that tells whether it is the shown one, and turns clicks
 * into a page change in the shared model. Listeners are told later, from the message loop, while
 * data changes lead to a repaint.
 */
#include "ui/gui/tuning/KbdDisplayComponent.h"

#include "data/status/DataChangeBroadcaster.h"
#include "ui/gui/images/ApplicationImages.h"

namespace
{
const juce::Colour shownOctaveColour { 0xffffffff };
const juce::Colour otherOctaveColour { 0x60ffffff };
} // namespace

KbdDisplayComponent::KbdDisplayComponent (int octaveNumber, x48061_ui::TuningEditModel& editModel)
    : octave (octaveNumber),
      model (editModel)
{
    setSize (width, height);
    data::DataChangeBroadcaster::getInstance().addListener (this);
}

KbdDisplayComponent::~KbdDisplayComponent()
{
    // Asks without creating, so that closing down does not bring a new broadcaster to life.
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);

    // A click may still be waiting for delivery; it must not reach a destroyed component.
    cancelPendingUpdate();
}

bool KbdDisplayComponent::isHighlighted() const
{
    return ! model.isOctaveSelected() && model.getScalePage() == octave;
}

void KbdDisplayComponent::paint (juce::Graphics& g)
{
    g.fillAll (isHighlighted() ? shownOctaveColour : otherOctaveColour);

    // Decoded when the page is first drawn, as the page's backgrounds are.
    if (keysImage.isNull())
        keysImage = octave == topOctave ? ui::ApplicationImages::getTopOctaveKeys() : ui::ApplicationImages::getOctaveKeys();

    g.drawImage (keysImage, getLocalBounds().toFloat());
}

void KbdDisplayComponent::mouseDown (const juce::MouseEvent&)
{
    if (! model.isOctaveSelected())
        model.setScalePage (octave);

    // Clicks that arrive before delivery are merged into one callback.
    triggerAsyncUpdate();
}

void KbdDisplayComponent::dataChanged()
{
    // The highlight is worked out in paint(), so a repaint is enough to update it.
    repaint();
}

void KbdDisplayComponent::handleAsyncUpdate()
{
    callListeners ([this] (KbdDisplayComponentListener& listener) { listener.octaveSelected (octave); });
}
