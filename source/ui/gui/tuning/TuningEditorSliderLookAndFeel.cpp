#include "ui/gui/tuning/TuningEditorSliderLookAndFeel.h"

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
    layout.sliderBounds = style == juce::Slider::LinearBar ? slider.getLocalBounds().reduced (1)
                                                           : juce::Rectangle<int> (0, 0, slider.getWidth(), verticalRegionLength);
    return layout;
}

void SliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                          juce::Slider& slider)
{
    if (! isCoveredByTextBox (style))
        DefaultLookAndFeel::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

juce::Label* SliderLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* textBox = DefaultLookAndFeel::createSliderTextBox (slider);

    // The editor's picture shows through: only the text and its outline are drawn.
    if (isCoveredByTextBox (slider.getSliderStyle()))
        textBox->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);

    // While typing, the picture would make the text unreadable (the base look
    // darkens it or paints it solid black under black text), so the open
    // editor gets an opaque background opposite to its text, and a caret in
    // the text's colour.
    const auto text = slider.findColour (juce::Slider::textBoxTextColourId);
    textBox->setColour (juce::TextEditor::backgroundColourId, text.contrasting (1.0f).withAlpha (1.0f));
    textBox->setColour (juce::CaretComponent::caretColourId, text.withAlpha (1.0f));

    return textBox;
}
} // namespace TuningEditor
