// The reference of the start-up benchmark: the least a JUCE program does to
// put a window on the screen, built with the application's flags, so the
// application's start-up time can be given as a ratio to it.

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class EmptyWindowProgram : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Empty window"; }
    const juce::String getApplicationVersion() override { return "1.0"; }

    void initialise (const juce::String&) override
    {
        window = std::make_unique<juce::DocumentWindow> ("Empty window", juce::Colours::lightgrey, juce::DocumentWindow::allButtons);
        window->setUsingNativeTitleBar (true);
        window->centreWithSize (840, 520);
        window->setVisible (true);
    }

    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<juce::DocumentWindow> window;
};
} // namespace

START_JUCE_APPLICATION (EmptyWindowProgram)
