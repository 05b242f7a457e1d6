/*
 * Lays the header out at fixed pixel positions and keeps its program display in step with two
 * singletons. The constructor registers with both, and either notification ends in
 * updateProgramDisplay, which rebuilds the two lines from CurrentProgramData. The logo and panel
 * are drawn at rectangles that preparePictures shares with paint, so the sizes it resamples to are
 * the ones paint asks for. The buttons carry no click code here: each triggers its command through
 * the command manager.
 */
#include "ui/gui/window/HeaderComponent.h"

#include "data/current/CurrentProgramData.h"
#include "data/status/DataChangeBroadcaster.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/images/ApplicationImages.h"
#include "ui/gui/images/ImageAtSize.h"
#include "ui/programlist/ProgramDisplayText.h"
#include "ui/window/ApplicationCommandIds.h"

namespace
{
const juce::Rectangle<int> programDisplayBounds { 290, 14, 204, 40 };
const juce::Rectangle<int> writeAllBounds { 579, 8, 80, 24 };
const juce::Rectangle<int> receiveAllBounds { 579, 37, 80, 24 };

// The black screen spans x 276 to 488 and y 12 to 54, inside the panel picture's 254 to 518 and 8
// to 60, so moving one means moving the other.
const juce::Rectangle<int> screenBounds { 276, 12, 212, 42 };
const juce::Rectangle<int> logoBounds { 20, 8, 220, 48 };
const juce::Rectangle<int> displayPanelBounds { 254, 8, 264, 52 };

// The alpha 0x25 is 37 of 255, so this light grey covers about 15 percent of the picture below it.
const juce::Colour buttonOverlay { 0x25e4e4e4 };
} // namespace

HeaderComponent::HeaderComponent (juce::ApplicationCommandManager& commandManager)
    : logo (ui::ApplicationImages::getLogo()),
      displayPanel (ui::ApplicationImages::getDisplayPanel())
{
    programDisplay.setBounds (programDisplayBounds);
    addAndMakeVisible (programDisplay);

    setUpButton (writeAllButton, "WRITE ALL", x48061_menu::CommandIds::writeAll, commandManager);
    setUpButton (receiveAllButton, "RECEIVE ALL", x48061_menu::CommandIds::receiveAll, commandManager);

    x48061_data::CurrentProgramData::getInstance().addListener (this);
    data::DataChangeBroadcaster::getInstance().addListener (this);
    // Sets the first text without waiting for a notification.
    updateProgramDisplay();
}

HeaderComponent::~HeaderComponent()
{
    // Either singleton may already be gone at shutdown; asking without creating keeps this
    // destructor from making a new one just to leave it.
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);

    if (auto* current = x48061_data::CurrentProgramData::getInstanceWithoutCreating())
        current->removeListener (this);
}

void HeaderComponent::setUpButton (ui::ImageTextButton& button, const juce::String& text, int commandId,
                                   juce::ApplicationCommandManager& commandManager)
{
    const auto normal = ui::ApplicationImages::getHeaderButton();
    const auto pressed = ui::ApplicationImages::getHeaderButtonPressed();

    // The pictures are drawn at twice the button's size; the mouse over the
    // button and a press brighten them a little.
    button.setImages (false, true, false,
                      normal, 1.0f, juce::Colours::transparentBlack,
                      normal, 1.0f, buttonOverlay,
                      pressed, 1.0f, buttonOverlay);
    button.setButtonText (text);
    button.setFont (ui::FontLibrary::getInstance().getFont ("HeaderModeButton"));
    button.setTextColour (juce::Colours::white);
    // The final true lets the button take its tooltip from the command.
    button.setCommandToTrigger (&commandManager, commandId, true);
    addAndMakeVisible (button);
}

void HeaderComponent::paint (juce::Graphics& g)
{
    // The black goes down first, so it shows only where the panel picture drawn over it is
    // transparent.
    g.setColour (juce::Colours::black);
    g.fillRect (screenBounds);
    ui::ImageAtSize::draw (g, logo, logoBounds);
    ui::ImageAtSize::draw (g, displayPanel, displayPanelBounds);
}

void HeaderComponent::preparePictures()
{
    ui::ImageAtSize::resampled (ui::ApplicationImages::getLogo(), logoBounds.getWidth(), logoBounds.getHeight());
    ui::ImageAtSize::resampled (ui::ApplicationImages::getDisplayPanel(), displayPanelBounds.getWidth(), displayPanelBounds.getHeight());
}

void HeaderComponent::resized()
{
    writeAllButton.setBounds (writeAllBounds);
    receiveAllButton.setBounds (receiveAllBounds);
}

void HeaderComponent::currentProgramChanged()
{
    updateProgramDisplay();
}

void HeaderComponent::dataChanged()
{
    updateProgramDisplay();
}

void HeaderComponent::updateProgramDisplay()
{
    const auto [line1, line2] = x48061_ui::ProgramDisplayText::makeLines (x48061_data::CurrentProgramData::getInstance());
    programDisplay.setText (line1, line2);
}
