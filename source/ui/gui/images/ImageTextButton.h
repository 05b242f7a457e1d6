#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** An image button that writes its button text over the image, centred in
    the whole button, in a font and colour of its own (initially the font
    library's "ImageTextButton" font in white). */
class ImageTextButton : public juce::ImageButton
{
public:
    ImageTextButton();

    void setFont (const juce::Font& newFont);
    const juce::Font& getFont() const noexcept { return font; }

    void setTextColour (juce::Colour newColour);
    juce::Colour getTextColour() const noexcept { return textColour; }

protected:
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Font font;
    juce::Colour textColour { juce::Colours::white };
};
} // namespace ui
