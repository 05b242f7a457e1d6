/*
 * Makes the text box the whole visible control for three linear slider styles and leaves other
 * styles to the base class. One style test steers layout, drawing and text box creation, so the
 * three stay in agreement.
 */
#include "ui/gui/TuningEditorSliderLookAndFeel.h"

namespace TuningEditor
{
bool SliderLookAndFeel::isCoveredByTextBox (juce::Slider::SliderStyle style) noexcept
{
    return style == juce::Slider::LinearVertical || style == juce::Slider::LinearBar
        || style == juce::Slider::LinearBarVertical;
}

juce::Slider::SliderLayout SliderLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();

    if (! isCoveredByTextBox (style))
        return DefaultLookAndFeel::getSliderLayout (slider);

    juce::Slider::SliderLayout layout;
    layout.textBoxBounds = slider.getLocalBounds();
    // The vertical styles get a region of fixed length that may reach far below the control, as
    // with one only 18 pixels high. The horizontal bar keeps its own size less one pixel on each
    // side.
    layout.sliderBounds = style == juce::Slider::LinearBar ? slider.getLocalBounds().reduced (1)
                                                           : juce::Rectangle<int> (0, 0, slider.getWidth(), verticalRegionLength);
    return layout;
}

void SliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                          juce::Slider& slider)
{
    // Nothing is drawn for the covered styles, so no track shows behind the text.
    if (! isCoveredByTextBox (style))
        DefaultLookAndFeel::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

juce::Label* SliderLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    // The base class creates the label, and only its background is changed here before the slider
    // receives it.
    auto* textBox = DefaultLookAndFeel::createSliderTextBox (slider);

    // The editor's picture shows through: only the text and its outline are drawn.
    if (isCoveredByTextBox (slider.getSliderStyle()))
        textBox->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);

    return textBox;
}
} // namespace TuningEditor
