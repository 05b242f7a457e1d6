#pragma once

#include "ui/gui/tuning/TuningEditComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The MICROTUNING page: a dark panel with its background picture, on which
    the tuning editor sits at fixed positions. */
class TuningPaneComponent : public juce::Component
{
public:
    static constexpr int width = 940;
    static constexpr int height = 450;
    static constexpr int editorY = 8;

    explicit TuningPaneComponent (juce::ApplicationCommandManager& commandManager);

    TuningEditComponent& getEditor() noexcept { return editor; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Image background;
    TuningEditComponent editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TuningPaneComponent)
};
