/*
 * Hands the reference straight to juce::ProgressBar and adds nothing else.
 */
#include "ui/gui/dialogs/ProgressBarComponent.h"

namespace ui
{
ProgressBarComponent::ProgressBarComponent (double& progress)
    : juce::ProgressBar (progress)
{
}
} // namespace ui
