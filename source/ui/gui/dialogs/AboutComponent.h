#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The About box: the splash picture with the version and the maker's rights
    notice along its bottom edge. A click anywhere closes the dialog that
    shows it. */
class AboutComponent : public juce::Component
{
public:
    static constexpr int width = 600;
    static constexpr int height = 400;

    /** A null splash leaves the box white. */
    explicit AboutComponent (const juce::Image& splash);

    static juce::String getVersionText();
    static juce::String getRightsNotice();

    const juce::Label& getVersionLabel() const noexcept { return versionLabel; }
    const juce::Label& getRightsLabel() const noexcept { return rightsLabel; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    static void setUpLabel (juce::Label& label, const juce::String& text, juce::Justification justification);

    const juce::Image splash;
    juce::Label versionLabel, rightsLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutComponent)
};
