#pragma once

#include "data/status/DataChangeObserver.h"
#include "data/library/ListenerHolder.h"
#include "ui/tuning/TuningEditModel.h"
#include "ui/gui/tuning/KbdDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One octave of the keyboard guide (42 x 16): the keys of MIDI octave 0 to
    10, bright while a scale is selected and this is the octave the editor
    shows. A click while a scale is selected makes it the shown octave; the
    listeners hear of every click. */
class KbdDisplayComponent : public juce::Component,
                            private data::DataChangeObserver,
                            private juce::AsyncUpdater,
                            public ListenerHolder<KbdDisplayComponentListener>
{
public:
    static constexpr int width = 42;
    static constexpr int height = 16;
    static constexpr int topOctave = 10;

    KbdDisplayComponent (int octaveNumber, x48061_ui::TuningEditModel& editModel);
    ~KbdDisplayComponent() override;

    int getOctave() const noexcept { return octave; }
    bool isHighlighted() const;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

private:
    void dataChanged() override;
    void handleAsyncUpdate() override;

    const int octave;
    x48061_ui::TuningEditModel& model;
    juce::Image keysImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KbdDisplayComponent)
};
