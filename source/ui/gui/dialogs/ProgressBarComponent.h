#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The progress bar of the communication window: the UI library's bar, drawn
    in the colours of the look and feel it is given. */
class ProgressBarComponent : public juce::ProgressBar
{
public:
    /** progress: 0.0 to 1.0, read by the bar on its own timer; it must outlive
        the bar. */
    explicit ProgressBarComponent (double& progress);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgressBarComponent)
};
} // namespace ui
