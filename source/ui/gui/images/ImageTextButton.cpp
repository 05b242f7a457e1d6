/*
 * The button is painted in layers: the base class's image, the centred text, then the focus mark,
 * so each later layer stays visible above the earlier ones.
 */
#include "ui/gui/images/ImageTextButton.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/window/FocusMark.h"

namespace ui
{
ImageTextButton::ImageTextButton()
    : font (FontLibrary::getInstance().getFont ("ImageTextButton"))
{
}

void ImageTextButton::setFont (const juce::Font& newFont)
{
    font = newFont;
    repaint();
}

void ImageTextButton::setTextColour (juce::Colour newColour)
{
    textColour = newColour;
    repaint();
}

void ImageTextButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    juce::ImageButton::paintButton (g, highlighted, down);

    g.setFont (font);
    // Disabled text keeps its colour at half its alpha: 0.8 becomes 0.4.
    g.setColour (isEnabled() ? textColour : textColour.withMultipliedAlpha (0.5f));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
    FocusMark::paintIfFocused (g, *this, getLocalBounds());
}
} // namespace ui
