#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The MICROTUNING page: a dark panel with its background picture, on which
    the tuning editor sits. */
class TuningPaneComponent : public juce::Component
{
public:
    TuningPaneComponent();

    void paint (juce::Graphics& g) override;

private:
    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TuningPaneComponent)
};
