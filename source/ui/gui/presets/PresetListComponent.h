#pragma once

#include "data/status/PresetDataChangeBroadcasterObserver.h"
#include "ui/preferences/PreferencesDataChangeBroadcasterObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The content of the preset window: a tree of the installed preset packs
    (closed at first), one item per program below each pack. The tree is made
    anew when the packs change and when the row-height preference changes. */
class PresetListComponent : public juce::Component,
                            public data::PresetDataChangeBroadcasterObserver,
                            public juce::DragAndDropContainer,
                            public application::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int initialWidth = 250;
    static constexpr int initialHeight = 500;
    /** As the tree's own drags: the mouse moves this far before a drag. */
    static constexpr int dragThreshold = 5;

    /** The hidden root of the tree; the packs are its children. */
    class RootItem : public juce::TreeViewItem
    {
    public:
        bool mightContainSubItems() override { return true; }
        int getItemHeight() const override { return 20; }
    };

    PresetListComponent();
    ~PresetListComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void presetDataChanged() override;
    void preferencesDataChanged() override;

    juce::TreeView& getTreeView() noexcept { return tree; }

    /** A drag on a selected program carries all selected programs. */
    void mouseDrag (const juce::MouseEvent& event) override;

    /** The selected programs one below the other, as the list shows them. */
    juce::Image createPictureOfSelectedPrograms();

    /** The number of programs listed for a pack: its NumOfProg when that is
        1 to 100, otherwise 100. */
    static int getNumListedPrograms (int numOfProg);

private:
    void rebuildTree();

    juce::TreeView tree { "Preset List" };
    std::unique_ptr<RootItem> rootItem;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetListComponent)
};
