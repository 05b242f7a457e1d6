/*
 * Paints the splash over the whole box and lays two transparent labels on it. The size is fixed,
 * so the labels are placed once in the constructor, and a click is passed on to the dialog window
 * that holds the component.
 */
#include "ui/gui/dialogs/AboutComponent.h"

#include "ui/gui/dialogs/ModalDialogWindow.h"

AboutComponent::AboutComponent (const juce::Image& splashToShow)
    : splash (splashToShow)
{
    setUpLabel (versionLabel, getVersionText(), juce::Justification::centredRight);
    setUpLabel (rightsLabel, getRightsNotice(), juce::Justification::centredLeft);

    // Both labels end at 368 + 24 = 392, 8 pixels above the bottom edge; this one ends at 590 of
    // 600.
    versionLabel.setBounds (344, 368, 246, 24);
    rightsLabel.setBounds (16, 368, 280, 24);

    addAndMakeVisible (versionLabel);
    addAndMakeVisible (rightsLabel);
    setWantsKeyboardFocus (true);
    setSize (width, height);
}

juce::String AboutComponent::getVersionText()
{
    return juce::String ("version: ") + JUCE_APPLICATION_VERSION_STRING;
}

juce::String AboutComponent::getRightsNotice()
{
    return juce::String::fromUTF8 ("\xc2\xa9 VELM. All rights reserved.");
}

void AboutComponent::setUpLabel (juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (15.0f, juce::Font::plain));
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setEditable (false);

    // Clicks on the texts close the box too.
    label.setInterceptsMouseClicks (false, false);
}

void AboutComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);

    // The picture is stretched to the box, whatever its own proportions.
    if (splash.isValid())
        g.drawImage (splash, getLocalBounds().toFloat());
}

void AboutComponent::mouseDown (const juce::MouseEvent&)
{
    ui::ModalDialogWindow::closeDialogOf (*this, 0);
}
