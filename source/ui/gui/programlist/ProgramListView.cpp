/*
 * Turns library programs into table cells and turns in-cell edits back into library changes. One
 * column table, reached through findColumn, drives the headers, widths, fonts and parameter texts.
 * Name and microtuning cells also get a wrapper component, which is refilled from the library at
 * each refresh, whereas the other cells are just painted. Edits go through ProgramListEdits and
 * mouse events from the wrappers are passed on to the registered listeners.
 */
#include "ui/gui/programlist/ProgramListView.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "data/text/CBWXResource.h"
#include "data/library/DataCenter.h"
#include "data/records/ProgramParameters.h"
#include "ui/programlist/ProgramListEdits.h"
#include "ui/gui/programlist/ProgramListColours.h"

namespace x48061_ui
{
namespace
{
// One table column; its id is its position in the array below plus one.
struct Column
{
    // Text resource key of the header; null gives an empty header.
    const char* headerKey;
    int width;
    const char* fontName;
    int parameterIndex; // in the program parameter table; -1 for number and name
};

// The order must match ColumnId in the header, because ids are turned into positions by
// subtracting one. Swapping two rows here would put one column's text under another's id.
const Column columns[] = {
    { nullptr, 48, "ProgramListNumber", -1 },
    { "ProgramListColumnProgramName", 195, "ProgramListName", -1 },
    { "ProgramListColumnVco1Wave", 100, "ProgramListVco1Wave", 12 },
    { "ProgramListColumnVco2Wave", 100, "ProgramListVco2Wave", 13 },
    { "ProgramListColumnSliderAssign", 160, "ProgramListSliderAssign", 14 },
    { "ProgramListColumnScaleSet", 200, "ProgramListScaleSet", 15 },
};

// Gives null for an id outside the table, so callers must check before use. Id 3 gives columns[2],
// the entry with parameter 12; ids 0 and 7 give null.
const Column* findColumn (int columnId)
{
    return columnId >= 1 && columnId <= (int) std::size (columns) ? &columns[columnId - 1] : nullptr;
}

const x48061_data::ProgramData& program (int row)
{
    // Reports a row outside 0..99 and gives the fallback program.
    return x48061_data::DataCenter::getInstance().getLibrary().getProgram (row);
}
} // namespace

ProgramListView::ProgramListView() = default;

juce::String ProgramListView::getColumnName (int columnId)
{
    const auto* column = findColumn (columnId);
    return column != nullptr && column->headerKey != nullptr ? CBWXResource::getInstance().getText (column->headerKey) : juce::String();
}

int ProgramListView::getColumnWidth (int columnId)
{
    const auto* column = findColumn (columnId);
    return column != nullptr ? column->width : 0;
}

int ProgramListView::getColumnPropertyFlags (int)
{
    return juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
}

juce::Font ProgramListView::getColumnFont (int columnId)
{
    const auto* column = findColumn (columnId);
    // An unknown id still needs some font, so it falls back to that of the name column.
    return ui::FontLibrary::getInstance().getFont (column != nullptr ? column->fontName : "ProgramListName");
}

juce::String ProgramListView::getCellText (int row, int columnId)
{
    const auto* column = findColumn (columnId);

    if (column == nullptr)
        return {};

    // Answered before the library is asked, since the number depends on the row alone: row 0 shows
    // 1 and row 99 shows 100.
    if (columnId == numberColumn)
        return juce::String (row + 1);

    const auto& data = program (row);

    if (columnId == nameColumn)
        return data.getName();

    // Number and name have returned by now, so the index of -1 in their entries does not reach
    // this call.
    return x48061_data::ProgramParameters::getParameterText (data.getBlock().data(), { 0, (int16_t) column->parameterIndex });
}

void ProgramListView::paintRowBackground (juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour (juce::Colour (ProgramListColours::rowHighlight));

    // A selected row is filled whole; otherwise the same colour draws just a one pixel line along
    // the bottom edge as a separator.
    if (selected)
        g.fillAll();
    else
        g.fillRect (0, height - 1, width, 1);
}

void ProgramListView::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    const auto alwaysWhite = columnId == numberColumn || columnId == nameColumn;
    g.setColour (alwaysWhite ? juce::Colours::white : ProgramListColours::textFor (selected));
    g.setFont (getColumnFont (columnId));
    g.drawText (getCellText (row, columnId), 12, 0, width - 12, height, juce::Justification::centredLeft, true);
}

// Takes over the component passed in: it is either returned for reuse or deleted here, so the
// caller must keep using only the returned pointer. Null means that the cell is painted only.
juce::Component* ProgramListView::refreshComponentForCell (int row, int columnId, bool selected, juce::Component* existing)
{
    if (columnId != nameColumn && columnId != microtuningColumn)
    {
        delete existing;
        return nullptr;
    }

    // The cast also gives null when there is no existing component, so a first call and a
    // component of another type take the same path.
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*> (existing);

    if (wrapper == nullptr)
    {
        delete existing;
        wrapper = new ProgramListItemComponentWrapper();
        // Listeners are registered once, at creation. A reused wrapper already has them.
        wrapper->getLabel().addListener (this);
        wrapper->getComboBox().addListener (this);
        wrapper->addItemMouseListener (this);
    }

    // Reused wrappers may come from another row, so the row is set before the contents are filled
    // in.
    wrapper->setRow (row, selected);
    const auto& data = program (row);

    if (columnId == nameColumn)
    {
        wrapper->show (ProgramListItemComponentWrapper::Shows::name);
        auto& label = wrapper->getLabel();
        label.setFont (getColumnFont (nameColumn));

        // A refresh can arrive while the user is typing; setting the text then would disturb the
        // edit.
        if (! label.isBeingEdited())
            label.setText (data.getName(), juce::dontSendNotification);
    }
    else
    {
        wrapper->show (ProgramListItemComponentWrapper::Shows::microtuning);
        auto& comboBox = wrapper->getComboBox();

        // The choices never change, so a reused drop-down keeps them.
        if (comboBox.getNumItems() == 0)
            comboBox.fillTuningItems();

        // No notification: a stored code outside the known ranges shows as
        // Equal Temp and must stay as it is until the user chooses.
        comboBox.setSelectedId (ProgramListEdits::getTuningItemId (row), juce::dontSendNotification);
    }

    return wrapper;
}

void ProgramListView::labelTextChanged (juce::Label* label)
{
    auto* itemLabel = dynamic_cast<ProgramListItemLabel*> (label);

    if (itemLabel == nullptr)
        return;

    // The callback carries no row, so the label itself tells which program is meant.
    const auto row = itemLabel->getProgramIndex();

    // A refused name puts the old one back; an accepted one comes back through
    // the data change that the undo step causes.
    if (! ProgramListEdits::rename (row, itemLabel->getText()))
        itemLabel->setText (program (row).getName(), juce::dontSendNotification);
}

void ProgramListView::comboBoxChanged (juce::ComboBox* comboBox)
{
    // The cast picks out the list's own drop-downs, which know their program; another kind of box
    // is ignored.
    if (auto* itemComboBox = dynamic_cast<ProgramListItemComboBox*> (comboBox))
        ProgramListEdits::chooseTuning (itemComboBox->getProgramIndex(), itemComboBox->getSelectedId());
}

void ProgramListView::itemMouseDown (int row, const juce::MouseEvent& event)
{
    // The listener hears the list row; the event is passed on unchanged, so its position still
    // refers to the component that received it.
    listeners.callListeners ([&] (ui::ProgramListViewListener& l) { l.cellMouseDown (row, event); });
}

void ProgramListView::itemMouseUp (int row, const juce::MouseEvent& event)
{
    listeners.callListeners ([&] (ui::ProgramListViewListener& l) { l.cellMouseUp (row, event); });
}

void ProgramListView::itemMouseDrag (int row, const juce::MouseEvent& event)
{
    listeners.callListeners ([&] (ui::ProgramListViewListener& l) { l.cellMouseDrag (row, event); });
}
} // namespace x48061_ui
