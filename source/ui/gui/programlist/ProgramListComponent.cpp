/*
 * Connects a table list box to a view that paints and builds the cells and to a controller that
 * carries out copies and moves. User selection runs through selectedRowsChanged to the shared
 * SelectedProgramStatus and the controller; changes of that status come back through
 * selectedProgramsChanged, which sets the rows silently so that no loop arises. A drag starts in
 * startDraggingRows, isInterestedInDragSource notes its kind for the marks, and itemDropped turns
 * it into a map or a new order for the controller. Row numbers serve as program numbers.
 */
#include "ui/gui/programlist/ProgramListComponent.h"

#include "data/status/ActivePageStatus.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/SelectedProgramStatus.h"
#include "ui/drag/DragCopyPreset.h"
#include "ui/drag/DragCopyTarget.h"
#include "ui/drag/DragInsertOrder.h"
#include "ui/drag/PresetDataDragItem.h"
#include "ui/drag/ProgramListDragItem.h"
#include "ui/gui/programlist/ProgramListColours.h"

namespace
{
// A drag description must be an array of at least two elements whose first is the kind as text;
// getArray gives null for a var that holds no array.
bool isDescriptionOfKind (const juce::var& description, const juce::String& kind)
{
    const auto* elements = description.getArray();
    return elements != nullptr && elements->size() >= 2 && elements->getReference (0).toString() == kind;
}
} // namespace

ProgramListComponent::ProgramListComponent (x48061_ui::ProgramListView& viewToUse, ui::ProgramListControllerInterface& controllerToUse)
    : view (viewToUse),
      controller (controllerToUse),
      listBox ("ProgramList", this, *this)
{
    auto& header = listBox.getHeader();

    for (int id = 1; id <= view.getNumColumns(); ++id)
        header.addColumn (view.getColumnName (id), id, view.getColumnWidth (id), view.getColumnMinimumWidth (id), -1,
                          view.getColumnPropertyFlags (id));

    header.setColour (juce::TableHeaderComponent::textColourId, juce::Colours::white);
    header.setColour (juce::TableHeaderComponent::highlightColourId, juce::Colour (0xff111111));
    // The columns have fixed widths: the header's menu of column commands
    // would offer nothing that works.
    header.setPopupMenuActive (false);
    listBox.setColour (juce::ListBox::backgroundColourId, juce::Colour (ProgramListColours::listBackground));
    listBox.setMultipleSelectionEnabled (true);
    addAndMakeVisible (listBox);
    dragMarks.setColours (juce::Colour (ProgramListColours::copyTarget), juce::Colour (ProgramListColours::insertMarker));
    addAndMakeVisible (dragMarks);
    // Every drag on the rows starts here, so that all of them carry the same
    // picture and keep it under the marks.
    listBox.addMouseListener (this, true);

    view.addListener (this);
    data::DataChangeBroadcaster::getInstance().addListener (this);
    ui::SelectedProgramStatus::getInstance().addListener (this);

    // The list box keeps only selected rows that it has, so it learns of its
    // rows first.
    listBox.updateContent();
    selectRows (ui::SelectedProgramStatus::getInstance().getSelectedPrograms());
}

ProgramListComponent::~ProgramListComponent()
{
    // Asking for the instance without creating it keeps a destructor that runs late in shutdown
    // from bringing the singleton back to life.
    if (auto* status = ui::SelectedProgramStatus::getInstanceWithoutCreating())
        status->removeListener (this);

    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);

    listBox.removeMouseListener (this);
    view.removeListener (this);
}

void ProgramListComponent::setRowHeight (int height)
{
    // The list box also scrolls by one row vertically and 20 pixels across.
    listBox.setRowHeight (juce::jmax (1, height));
}

// Both texts are compared with the first element of a drag's description, on hover and again on
// drop, so one that no drag item carries makes the list refuse that kind.
void ProgramListComponent::setDragDescriptions (const juce::String& programItem, const juce::String& presetItem)
{
    programDragDescription = programItem;
    presetDragDescription = presetItem;
}

void ProgramListComponent::setDragColours (juce::Colour copyTarget, juce::Colour insertMarker)
{
    dragMarks.setColours (copyTarget, insertMarker);
}

void ProgramListComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void ProgramListComponent::resized()
{
    listBox.setBounds (getLocalBounds());
    dragMarks.setBounds (listBox.getBounds());
}

bool ProgramListComponent::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress (juce::KeyPress::F2Key))
        return false;

    returnKeyPressed (listBox.getLastRowSelected());
    return true;
}

void ProgramListComponent::returnKeyPressed (int lastRowSelected)
{
    if (juce::isPositiveAndBelow (lastRowSelected, getNumRows()))
        startRenaming (lastRowSelected);
}

int ProgramListComponent::getNumRows()
{
    return view.getNumRows();
}

// Presets can only be copied in; programs are copied while Ctrl is down and moved otherwise. The
// key is read at the time of the call, so the mark can change during a drag.
bool ProgramListComponent::isCopyMode() const
{
    return dragKind == DragKind::presets
           || (dragKind == DragKind::programs && juce::ModifierKeys::getCurrentModifiers().isCtrlDown());
}

void ProgramListComponent::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    // The drag marks are drawn by dragMarks, above the drag picture.
    view.paintRowBackground (g, row, width, height, selected);
}

void ProgramListComponent::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    view.paintCell (g, row, columnId, width, height, selected);
}

juce::Component* ProgramListComponent::refreshComponentForCell (int row, int columnId, bool selected, juce::Component* existing)
{
    return view.refreshComponentForCell (row, columnId, selected, existing);
}

// A sparse set hands its values out in ascending order, so the programs come sorted by row and not
// in the order they were clicked.
std::vector<int> ProgramListComponent::getSelectedPrograms() const
{
    std::vector<int> programs;
    const auto rows = listBox.getSelectedRows();

    for (int i = 0; i < rows.size(); ++i)
        programs.push_back (rows[i]);

    return programs;
}

void ProgramListComponent::publishSelection()
{
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms (getSelectedPrograms());
}

// The whole selection is read back from the list box, and the shared status is up to date before
// the controller is told.
void ProgramListComponent::selectedRowsChanged (int)
{
    publishSelection();
    controller.selectionChanged();
}

void ProgramListComponent::dataChanged()
{
    listBox.updateContent();
    listBox.repaint();
    controller.reselectCurrentProgram();
}

// Besides answering, this stores the kind that isCopyMode needs to choose between row frame and
// insert line. A refused drag leaves the stored kind as it was.
bool ProgramListComponent::isInterestedInDragSource (const juce::var& description, juce::Component*)
{
    if (isDescriptionOfKind (description, programDragDescription))
        dragKind = DragKind::programs;
    else if (isDescriptionOfKind (description, presetDragDescription))
        dragKind = DragKind::presets;
    else
        return false;

    return true;
}

// Ctrl is read at the moment of the drop, so letting go of it just before the mouse button turns a
// copy into a move. A copy needs a target row and a move needs a gap; a negative value ends the
// drop with nothing changed.
void ProgramListComponent::itemDropped (const juce::DragAndDropTarget::SourceDetails& details)
{
    const auto targetRow = listBox.getTargetRow();
    std::vector<int> destinations;

    if (isDescriptionOfKind (details.description, presetDragDescription))
    {
        if (targetRow < 0)
            return;

        const ui::DragCopyPreset copy (ui::PresetDataDragItem (details.description).getCodes(), targetRow, getNumRows());
        controller.dragCopyPreset (copy.getMap());
        destinations = copy.getDestinations();
    }
    else if (isDescriptionOfKind (details.description, programDragDescription))
    {
        const auto dragged = ui::ProgramListDragItem (details.description).getPrograms();

        if (juce::ModifierKeys::getCurrentModifiers().isCtrlDown())
        {
            if (targetRow < 0)
                return;

            const ui::DragCopyTarget copy (dragged, targetRow, getNumRows());
            controller.dragCopy (copy.getMap());
            destinations = copy.getDestinations();
        }
        else
        {
            // The index names a gap, not a row: 0 lies above the first row, and with 100 rows 100
            // lies below the last.
            if (listBox.getInsertIndex() < 0)
                return;

            const ui::DragInsertOrder order (dragged, listBox.getInsertIndex(), getNumRows());
            controller.dragInsert (order.getNewOrder());
            destinations = order.getNewPositions();
        }
    }
    else
    {
        return;
    }

    // The destination rows become the selection, as if the user had chosen them.
    selectRows (destinations);
    // selectRows notifies nobody, so the publishing and the controller call are made by hand. The
    // check keeps back() off an empty vector.
    selectedRowsChanged (destinations.empty() ? -1 : destinations.back());
}

void ProgramListComponent::selectedProgramsChanged()
{
    selectRows (ui::SelectedProgramStatus::getInstance().getSelectedPrograms());
}

void ProgramListComponent::selectRows (const std::vector<int>& rows)
{
    juce::SparseSet<int> set;

    for (const auto row : rows)
        set.addRange ({ row, row + 1 });

    // A notification here would run selectedRowsChanged, which publishes the selection again and
    // could lead straight back here.
    listBox.setSelectedRows (set, juce::dontSendNotification);
    listBox.repaint();
}

void ProgramListComponent::cellMouseDown (int row, const juce::MouseEvent& event)
{
    // A press on a selected row may start dragging the whole selection (with
    // Ctrl held, to copy it), so it selects only when the mouse is released
    // without a drag.
    if (listBox.isRowSelected (row))
    {
        deferredSelectionRow = row;
        return;
    }

    deferredSelectionRow = -1;
    listBox.selectRowsBasedOnModifierKeys (row, event.mods, false);
}

void ProgramListComponent::cellMouseUp (int row, const juce::MouseEvent& event)
{
    // Passing true marks a mouse release, which lets a plain click reduce a selection: with rows
    // 3, 4 and 5 selected, a click on 4 leaves only 4. After a drag the selection stays whole.
    if (deferredSelectionRow == row && ! isDragAndDropActive())
        listBox.selectRowsBasedOnModifierKeys (row, event.mods, true);

    deferredSelectionRow = -1;
}

void ProgramListComponent::cellMouseDrag (int, const juce::MouseEvent& event)
{
    startDraggingRows (event);
}

void ProgramListComponent::mouseDrag (const juce::MouseEvent& event)
{
    // The listener hears the whole list box, header and scroll bars included; only drags that
    // began inside the scrolled rows may carry programs.
    const auto* rows = listBox.getViewport()->getViewedComponent();

    if (rows != nullptr && rows->isParentOf (event.eventComponent))
        startDraggingRows (event);
}

void ProgramListComponent::startDraggingRows (const juce::MouseEvent& event)
{
    // cellMouseDrag and mouseDrag can both bring the same movement here, and more follow during a
    // drag, which must not start another.
    if (isDragAndDropActive())
        return;

    // The two distances are added: 2 across and 2 down stay within the threshold of 4, while 3 and
    // 2 start the drag.
    if (std::abs (event.getDistanceFromDragStartX()) + std::abs (event.getDistanceFromDragStartY()) <= dragThreshold)
        return;

    const auto selected = getSelectedPrograms();

    if (selected.empty())
        return;

    deferredSelectionRow = -1;

    // The picture's first line takes the pressed row's place under the
    // mouse: where a copy puts the first program, and where a move inserts
    // the block.
    const auto press = event.getEventRelativeTo (&listBox).getMouseDownPosition();
    const auto pressedRow = listBox.getRowContainingPosition (press.x, press.y);
    // For a press at x 30, y 47 on a row whose top is at 40 the offset is (-30, -7), which lines
    // the picture up with the list's left edge and the row's top.
    const juce::Point<int> offset (-press.x, pressedRow >= 0 ? listBox.getRowPosition (pressedRow, true).getY() - press.y : 0);

    // The list box is the source: the cells may be reused for other rows
    // while the list scrolls under the drag.
    startDragging (ui::ProgramListDragItem (selected).toVar(), &listBox, juce::ScaledImage (createPictureOfRows (selected)), false, &offset);
    dragMarks.toFront (false);
}

juce::Image ProgramListComponent::createPictureOfRows (const std::vector<int>& rows)
{
    const auto width = juce::jmax (1, listBox.getVisibleContentWidth());
    const auto rowHeight = listBox.getRowHeight();
    // The height covers all the given rows, also those scrolled out of sight; the minimum of 1
    // keeps the image valid when there are none.
    juce::Image picture (juce::Image::ARGB, width, juce::jmax (1, (int) rows.size() * rowHeight), true);
    juce::Graphics g (picture);
    g.fillAll (juce::Colour (ProgramListColours::listBackground));

    auto& header = listBox.getHeader();
    const auto scrolledX = listBox.getViewport()->getViewPositionX();

    for (size_t line = 0; line < rows.size(); ++line)
    {
        juce::Graphics::ScopedSaveState rowState (g);
        g.setOrigin (0, (int) line * rowHeight);
        g.reduceClipRegion (0, 0, width, rowHeight);
        paintRowBackground (g, rows[line], width, rowHeight, true);

        for (int column = 0; column < header.getNumColumns (true); ++column)
        {
            // Header positions do not know of sideways scrolling, so with 50 pixels scrolled a
            // column at 200 is drawn at 150, as on screen.
            const auto area = header.getColumnPosition (column).withHeight (rowHeight) - juce::Point<int> (scrolledX, 0);
            juce::Graphics::ScopedSaveState cellState (g);

            if (! g.reduceClipRegion (area))
                continue;

            g.setOrigin (area.getPosition());
            paintCell (g, rows[line], header.getColumnIdOfIndex (column, true), area.getWidth(), rowHeight, true);
        }
    }

    // See-through, so that the rows under it can still be read.
    picture.multiplyAllAlphas (0.9f);
    return picture;
}

void ProgramListComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only a tab bar now at index 0 counts. The page is marked active before the selection is
    // published and the current program chosen again.
    auto* tabBar = dynamic_cast<juce::TabbedButtonBar*> (source);

    if (tabBar == nullptr || tabBar->getCurrentTabIndex() != 0)
        return;

    x48061_data::ActivePageStatus::getInstance().setProgramPageActive();
    publishSelection();
    controller.reselectCurrentProgram();
}

void ProgramListComponent::startRenaming (int row)
{
    // The list box holds cell components only for rows in or near view, so without the scroll the
    // lookup below could give null and no editor would open.
    listBox.scrollToEnsureRowIsOnscreen (row);

    const auto nameColumn = x48061_ui::ProgramListView::nameColumn;

    if (auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*> (listBox.getCellComponent (nameColumn, row)))
        wrapper->getLabel().showEditor();
}
