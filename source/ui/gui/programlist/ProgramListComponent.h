#pragma once

#include "data/status/DataChangeObserver.h"
#include "data/status/SelectedProgramStatusObserver.h"
#include "ui/programlist/ProgramListControllerInterface.h"
#include "ui/gui/programlist/DraggableTableListBox.h"
#include "ui/gui/programlist/ProgramListDragMarks.h"
#include "ui/gui/programlist/ProgramListView.h"

/** The PROGRAM tab's table of the 100 library programs. It adapts the view
    and the controller to the table list box: selection by mouse and keys
    (the single selected program becomes current), cell components whose
    mouse events still select and drag rows, drag and drop of rows and of
    preset programs, and a refresh on every data change. */
class ProgramListComponent : public juce::Component,
                             public juce::TableListBoxModel,
                             public data::DataChangeObserver,
                             public ui::DraggableTableListBoxListener,
                             public juce::DragAndDropContainer,
                             public ui::SelectedProgramStatusObserver,
                             public ui::ProgramListViewListener,
                             public juce::ChangeListener
{
public:
    static constexpr int dragThreshold = 4;

    ProgramListComponent (x48061_ui::ProgramListView& view, ui::ProgramListControllerInterface& controller);
    ~ProgramListComponent() override;

    void setRowHeight (int height);
    void setHeaderHeight (int height) { listBox.setHeaderHeight (height); }
    void setDragDescriptions (const juce::String& programItem, const juce::String& presetItem);
    void setDragColours (juce::Colour copyTarget, juce::Colour insertMarker);

    ui::DraggableTableListBox& getListBox() noexcept { return listBox; }
    const ProgramListDragMarks& getDragMarks() const noexcept { return dragMarks; }

    /** A picture of the given rows one below the other, as the list shows
        them selected, for the drag that carries them. */
    juce::Image createPictureOfRows (const std::vector<int>& rows);

    void paint (juce::Graphics& g) override;
    void resized() override;
    /** F2 renames the selected program (the keys the list does not use itself
        come here). */
    bool keyPressed (const juce::KeyPress& key) override;
    /** Drags on the rows, also on cells without a component, come here. */
    void mouseDrag (const juce::MouseEvent& event) override;

    // juce::TableListBoxModel
    int getNumRows() override;
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell (int row, int columnId, bool selected, juce::Component* existing) override;
    void selectedRowsChanged (int lastRowSelected) override;
    /** Return renames the selected program, as F2 does. */
    void returnKeyPressed (int lastRowSelected) override;

    // data::DataChangeObserver
    void dataChanged() override;

    // ui::DraggableTableListBoxListener
    bool isInterestedInDragSource (const juce::var& description, juce::Component* sourceComponent) override;
    void itemDropped (const juce::DragAndDropTarget::SourceDetails& details) override;

    // ui::SelectedProgramStatusObserver
    void selectedProgramsChanged() override;

    // ui::ProgramListViewListener
    void cellMouseDown (int row, const juce::MouseEvent& event) override;
    void cellMouseUp (int row, const juce::MouseEvent& event) override;
    void cellMouseDrag (int row, const juce::MouseEvent& event) override;

    /** The main window's tab bar: the PROGRAM tab (index 0) became current. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Starts editing the name of a program in place (the list scrolls to it). */
    void startRenaming (int row);

private:
    enum class DragKind
    {
        none,
        programs,
        presets
    };

    std::vector<int> getSelectedPrograms() const;
    void publishSelection();
    void selectRows (const std::vector<int>& rows);
    bool isCopyMode() const;
    void startDraggingRows (const juce::MouseEvent& event);

    x48061_ui::ProgramListView& view;
    ui::ProgramListControllerInterface& controller;
    ui::DraggableTableListBox listBox;
    ProgramListDragMarks dragMarks { listBox, [this] { return isCopyMode(); } };

    juce::String programDragDescription { "ProgramListDragItem" };
    juce::String presetDragDescription { "PresetDataDragItem" };

    DragKind dragKind = DragKind::none;
    int deferredSelectionRow = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListComponent)
};
