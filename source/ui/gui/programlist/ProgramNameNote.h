#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A note in the look of a tooltip that tells what a rename did not keep. It
    is shown under the name's cell (above it when the window has no room
    below), within the cell's window, and goes away after a while, at the
    next mouse press anywhere, or when its cell is no longer shown (another
    page chosen by key). It never takes the mouse. */
class ProgramNameNote : public juce::Component,
                        private juce::Timer
{
public:
    ProgramNameNote();
    ~ProgramNameNote() override;

    /** Long enough to read three lines. */
    static constexpr int shownForMs = 8000;

    void showUnder (juce::Component& cell, const juce::String& text);
    void hide();

    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override { hide(); }
    void mouseDown (const juce::MouseEvent&) override { hide(); }

    /** Hides the note once its cell or one of the cell's parents is hidden. */
    class CellWatcher : public juce::ComponentMovementWatcher
    {
    public:
        CellWatcher (juce::Component& cell, ProgramNameNote& owner);

        void componentMovedOrResized (bool, bool) override {}
        void componentPeerChanged() override {}
        void componentVisibilityChanged() override;

    private:
        juce::Component& watched;
        ProgramNameNote& note;
    };

    juce::String text;
    juce::TextLayout layout;
    std::unique_ptr<CellWatcher> cellWatcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramNameNote)
};
