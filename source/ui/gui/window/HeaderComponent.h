#pragma once

#include "data/current/CurrentProgramDataObserver.h"
#include "data/status/DataChangeObserver.h"
#include "ui/gui/images/ImageTextButton.h"
#include "ui/gui/window/ProgramNameDisplayComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The band at the top of the main window: the product logo, the display of
    the current program and the "WRITE ALL" and "RECEIVE ALL" buttons, which
    run the commands Write all and Receive all through the application's
    command manager (so they are disabled whenever those commands are). */
class HeaderComponent : public juce::Component,
                        public x48061_data::CurrentProgramDataObserver,
                        public data::DataChangeObserver
{
public:
    explicit HeaderComponent (juce::ApplicationCommandManager& commandManager);
    ~HeaderComponent() override;

    /** Resamples the logo and the display's bezel to the size the header
        draws them at on a display whose pixels are the window's. Safe on any
        thread: start-up does it while the desktop is set up. */
    static void preparePictures();

    void paint (juce::Graphics& g) override;
    void resized() override;

    void currentProgramChanged() override;
    void dataChanged() override;

    const ProgramNameDisplayComponent& getProgramDisplay() const noexcept { return programDisplay; }
    juce::Button& getWriteAllButton() noexcept { return writeAllButton; }
    juce::Button& getReceiveAllButton() noexcept { return receiveAllButton; }

private:
    void setUpButton (ui::ImageTextButton& button, const juce::String& text, int commandId,
                      juce::ApplicationCommandManager& commandManager);
    void updateProgramDisplay();

    ProgramNameDisplayComponent programDisplay;
    ui::ImageTextButton writeAllButton;
    ui::ImageTextButton receiveAllButton;
    juce::Image logo;
    juce::Image displayPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderComponent)
};
