#pragma once

#include "GuiTestSupport.h"

#include "application/PreferencesTestFolder.h"
#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"
#include "ui/gui/window/MainAppWindow.h"

#include <gtest/gtest.h>

namespace test
{
/** The real main window on the application's commands, its MIDI ports open
    to a virtual synthesizer (which can play notes), with preferences in a
    temporary folder. Commands that talk to the synthesizer run without
    windows. */
class TuningPageFixture : public ::testing::Test
{
protected:
    TuningPageFixture();
    ~TuningPageFixture() override;

    /** A fresh synthesizer with these options ("--virtual-play=50"); the
        window, if open, is closed first. */
    void startSynthesizer (const juce::StringArray& options);
    x48061_midi::VirtualSynthesizer& synthesizer() { return session->getSynthesizer(); }

    MainAppWindow& openWindow();
    TuningEditComponent& editor();
    /** Clicks the MICROTUNING tab and waits until the page is active. */
    void showTuningPage();
    void showProgramPage();

    /** The edit buffer dumps of the current scale or octave the synthesizer received. */
    int countReceivedScaleDumps (const x48061_data::TuneScaleData& scale);
    int countReceivedOctaveDumps (const x48061_data::TuneOctData& octave);
    /** Waits until the synthesizer's edit buffer holds the scale or octave. */
    bool synthesizerHolds (const x48061_data::TuneScaleData& scale);
    bool synthesizerHolds (const x48061_data::TuneOctData& octave);

    static x48061_data::LibraryData& library();

    PreferencesTestFolder preferences;
    ScopedInterfaceLanguage language { "en_US.UTF-8" };
    x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting shortTimeouts { 20 };
    std::unique_ptr<x48061_midi::VirtualSynthesizerSession> session;
    x48061_midi::HeadlessCommunicationPresenter presenter;
    std::vector<std::pair<juce::String, bool>> finished;
    std::unique_ptr<MainAppWindow> window;
};

/** A press at one point, moves through the others and the release at the
    last, delivered through the component's window; whileHeld runs just
    before the release. */
void drag (juce::Component& component, const std::vector<juce::Point<int>>& points,
           const std::function<void()>& whileHeld = {});

/** Clicks a tuning control and returns the editor of its text box, or
    nullptr when none opened. */
juce::TextEditor* openTextBox (juce::Slider& control);

/** Clicks a tuning control to open its text box, types the text and Return,
    then, when asked, lets the editor show the result. */
void typeInto (juce::Slider& control, const juce::String& text, bool settle = true);
} // namespace test
