#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace x48061_application
{
class FileDialogProcessor;
}

namespace x48061_menu
{
/** What the commands need from the application object: the flows it runs and
    the pictures it holds. An empty flow is one this build does not have; its
    command then does nothing. */
struct ApplicationCommandFlows
{
    /** The file flows of commands 1 to 8, 10 to 16 and 36. */
    x48061_application::FileDialogProcessor* fileDialogs = nullptr;
    std::function<void()> loadTuningTemplate; // command 17: the template dialog on the tuning editor

    /** The splash picture of the About box. */
    std::function<juce::Image()> getSplashImage;
};
} // namespace x48061_menu
