#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

namespace TuningEditor
{
/** The look of the tuning editor's controls: in the linear styles the text
    box covers the whole control, and the two vertical styles measure drags
    over a region 200 pixels long from the top, whatever the control's size,
    so that a drag changes the value relative to its value at the press. The
    text is the control: no track or bar is drawn behind it. */
class SliderLookAndFeel : public x48061_ui::DefaultLookAndFeel
{
public:
    static constexpr int verticalRegionLength = 200;

    juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;
    juce::Label* createSliderTextBox (juce::Slider& slider) override;

private:
    static bool isCoveredByTextBox (juce::Slider::SliderStyle style) noexcept;
};
} // namespace TuningEditor
