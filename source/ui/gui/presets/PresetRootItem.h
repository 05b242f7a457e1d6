#pragma once

#include "ui/gui/presets/PresetListItem.h"

/** A preset pack in the preset list: its open/close box and its name, with
    one program item per program of the pack below it. The item draws and
    handles its box itself: JUCE 7.0.5's own boxes keep a pointer to the row
    under the mouse that outlives the row when the list scrolls or changes. */
class PresetRootItem : public PresetListItem
{
public:
    explicit PresetRootItem (int presetIndex);
    ~PresetRootItem() override;

    bool mightContainSubItems() override { return true; }
    juce::String getUniqueName() const override;
    void paintItem (juce::Graphics& g, int width, int height) override;
    /** A click on the box opens or closes the pack. */
    void itemClicked (const juce::MouseEvent& e) override;
    /** A double click on the name opens or closes the pack; on the box, each
        click has done so already. */
    void itemDoubleClicked (const juce::MouseEvent& e) override;

    int getPresetIndex() const noexcept { return presetIndex; }

private:
    int getBoxWidth() const;

    const int presetIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetRootItem)
};
