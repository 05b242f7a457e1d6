#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace x48061_menu
{
/** What the commands need from the application object: the flows it runs and
    the pictures it holds. An empty flow is one this build does not have; its
    command then does nothing. */
struct ApplicationCommandFlows
{
    std::function<void()> save;    // command 3: Save (Save As when the library has no file)
    std::function<void()> saveAs;  // command 4
    std::function<void()> quit;    // command 16: the discard check, then quit
    std::function<void()> loadTuningTemplate; // command 17: the template dialog on the tuning editor

    /** The splash picture of the About box. */
    std::function<juce::Image()> getSplashImage;
};
} // namespace x48061_menu
