#pragma once

#include "ui/gui/presets/PresetListItem.h"

/** Program j of preset pack i in the preset list. Selecting it makes it the
    current program (which sends it to the synthesizer for listening);
    dragging it drags every selected program of the list. */
class PresetDataItem : public PresetListItem
{
public:
    PresetDataItem (int presetIndex, int programIndex);
    ~PresetDataItem() override;

    bool mightContainSubItems() override { return false; }
    juce::String getUniqueName() const override;
    void paintItem (juce::Graphics& g, int width, int height) override;
    void itemSelectionChanged (bool isNowSelected) override;
    /** A ui::PresetDataDragItem of the selected programs of the whole list,
        as a juce::var. The preset list starts the drags itself (with a
        picture of all those programs), so the tree does not get it. */
    juce::var describeSelectionForDrag();

    int getPresetIndex() const noexcept { return presetIndex; }
    int getProgramIndex() const noexcept { return programIndex; }

private:
    const int presetIndex;
    const int programIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDataItem)
};
