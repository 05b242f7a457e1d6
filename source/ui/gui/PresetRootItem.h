#pragma once

#include "ui/gui/PresetListItem.h"

/** A preset pack in the preset list: its name, with one program item per
    program of the pack below it. */
class PresetRootItem : public PresetListItem
{
public:
    explicit PresetRootItem (int presetIndex);
    ~PresetRootItem() override;

    bool mightContainSubItems() override { return true; }
    juce::String getUniqueName() const override;
    void paintItem (juce::Graphics& g, int width, int height) override;

    int getPresetIndex() const noexcept { return presetIndex; }

private:
    const int presetIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetRootItem)
};
