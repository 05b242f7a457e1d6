#include "ui/gui/presets/PresetListComponent.h"

#include "data/library/DataCenter.h"
#include "data/status/PresetDataChangeBroadcaster.h"
#include "ui/gui/presets/PresetDataItem.h"
#include "ui/gui/presets/PresetRootItem.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"

namespace
{
const juce::Colour background { 0xff111111 };
const juce::Colour treeBackground { 0xff000000 };
const juce::Colour treeLines { 0xffffffff };
// The look and feel's scroll bar is drawn for light backgrounds.
const juce::Colour scrollBarThumb { 0xff808080 };
} // namespace

PresetListComponent::PresetListComponent()
{
    tree.setColour (juce::TreeView::backgroundColourId, treeBackground);
    tree.setColour (juce::TreeView::linesColourId, treeLines);
    tree.setColour (juce::ScrollBar::thumbColourId, scrollBarThumb);
    tree.setRootItemVisible (false);
    tree.setMultiSelectEnabled (true);
    tree.setDefaultOpenness (false);
    // The packs draw their own open/close boxes (PresetRootItem).
    tree.setOpenCloseButtonsVisible (false);
    addAndMakeVisible (tree);
    tree.addMouseListener (this, true);

    rootItem = std::make_unique<RootItem>();
    tree.setRootItem (rootItem.get());
    rebuildTree();
    setSize (initialWidth, initialHeight);

    data::PresetDataChangeBroadcaster::getInstance().addListener (this);
    application::PreferencesDataChangeBroadcaster::getInstance().addListener (this);
}

PresetListComponent::~PresetListComponent()
{
    if (auto* broadcaster = application::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);

    if (auto* broadcaster = data::PresetDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);

    tree.removeMouseListener (this);
    rootItem->clearSubItems();
    tree.setRootItem (nullptr);
}

void PresetListComponent::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void PresetListComponent::resized()
{
    tree.setBounds (getLocalBounds());
}

void PresetListComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isPopupMenu() || event.getDistanceFromDragStart() < dragThreshold || isDragAndDropActive())
        return;

    const auto press = event.getEventRelativeTo (&tree).getMouseDownPosition();
    auto* pressed = dynamic_cast<PresetDataItem*> (tree.getItemAt (press.y));

    if (pressed == nullptr || ! pressed->isSelected() || press.x < pressed->getItemPosition (true).getX())
        return;

    // The picture hangs from the pointer down and to the right, so that it
    // leaves the mark on the program list's target row in sight.
    const juce::Point<int> pointerAtCorner;
    startDragging (pressed->describeSelectionForDrag(), &tree, juce::ScaledImage (createPictureOfSelectedPrograms()), true, &pointerAtCorner);
}

juce::Image PresetListComponent::createPictureOfSelectedPrograms()
{
    std::vector<PresetDataItem*> programs;
    int width = 1;
    int height = 0;

    for (int i = 0; i < tree.getNumSelectedItems(); ++i)
    {
        if (auto* program = dynamic_cast<PresetDataItem*> (tree.getSelectedItem (i)))
        {
            programs.push_back (program);
            width = juce::jmax (width, program->getItemPosition (true).getWidth());
            height += juce::jmax (1, program->getItemHeight());
        }
    }

    juce::Image picture (juce::Image::ARGB, width, juce::jmax (1, height), true);
    juce::Graphics g (picture);
    g.fillAll (treeBackground);

    int y = 0;

    for (auto* program : programs)
    {
        const auto itemHeight = juce::jmax (1, program->getItemHeight());
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (0, y);
        g.reduceClipRegion (0, 0, width, itemHeight);
        program->paintItem (g, width, itemHeight);
        y += itemHeight;
    }

    return picture;
}

void PresetListComponent::presetDataChanged()
{
    rebuildTree();
}

void PresetListComponent::preferencesDataChanged()
{
    rebuildTree();
}

int PresetListComponent::getNumListedPrograms (int numOfProg)
{
    constexpr int allPrograms = x48061_data::PresetData::numPrograms;
    return numOfProg >= 1 && numOfProg <= allPrograms ? numOfProg : allPrograms;
}

void PresetListComponent::rebuildTree()
{
    // The old pack and program items are deleted while the tree still holds
    // them, so that it lets go of their rows (an item deleted after it left
    // the tree leaves the tree view pointing at its row). The hidden root
    // stays; the new packs below it start closed.
    rootItem->clearSubItems();

    const auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();

    for (int i = 0; i < presets.getNumPresets(); ++i)
    {
        auto* pack = new PresetRootItem (i);

        for (int j = 0; j < getNumListedPrograms (presets.getPreset (i).getInformation().NumOfProg); ++j)
            pack->addSubItem (new PresetDataItem (i, j));

        rootItem->addSubItem (pack);
    }
}
