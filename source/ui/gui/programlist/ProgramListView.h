/*
 * Connects the table's view interface with the callbacks of the components placed in its cells.
 * The table asks for sizes, painting and components; label and combo box callbacks carry edits the
 * other way, and mouse callbacks are forwarded to listeners. No program data is held here, so
 * cells show what the library contains when they are drawn or refreshed.
 */
#pragma once

#include "data/library/ListenerHolder.h"
#include "ui/gui/programlist/ProgramListItemComponentWrapper.h"
#include "ui/gui/programlist/ProgramListItemMouseListener.h"
#include "ui/gui/programlist/ProgramListViewInterface.h"
#include "ui/gui/programlist/ProgramListViewListener.h"

namespace x48061_ui
{
/** The program list's columns, row and cell painting, and the in-cell
    editors: the name label (renaming) and the microtuning drop-down. Each
    edit is one undo step on the data center's library. */
class ProgramListView : public ui::ProgramListViewInterface,
                        public juce::Label::Listener,
                        public juce::ComboBox::Listener,
                        public ProgramListItemMouseListener
{
public:
    // Ids start at 1 because JUCE's table header does not accept 0 as a column id. They also index
    // the column table in the source file, so both must be changed together.
    enum ColumnId
    {
        numberColumn = 1,
        nameColumn,
        vco1WaveColumn,
        vco2WaveColumn,
        sliderAssignColumn,
        microtuningColumn
    };

    // Matches the library's program rows 0 to 99.
    static constexpr int numRows = 100;

    ProgramListView();

    int getNumRows() override { return numRows; }
    // The last id doubles as the count, 6, which holds as long as the ids run from 1 without gaps
    // and microtuningColumn stays last.
    int getNumColumns() override { return microtuningColumn; }
    juce::String getColumnName (int columnId) override;
    int getColumnWidth (int columnId) override;
    int getColumnMinimumWidth (int) override { return 20; }
    int getColumnPropertyFlags (int) override;
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell (int row, int columnId, bool selected, juce::Component* existing) override;

    /** The text a cell shows. */
    static juce::String getCellText (int row, int columnId);

    // Listeners are told of presses, drags and releases on cell components, not of edits.
    void addListener (ui::ProgramListViewListener* listener) { listeners.addListener (listener); }
    void removeListener (ui::ProgramListViewListener* listener) { listeners.removeListener (listener); }

    void labelTextChanged (juce::Label* label) override;
    void comboBoxChanged (juce::ComboBox* comboBox) override;

    void itemMouseDown (int row, const juce::MouseEvent& event) override;
    void itemMouseUp (int row, const juce::MouseEvent& event) override;
    void itemMouseDrag (int row, const juce::MouseEvent& event) override;

private:
    static juce::Font getColumnFont (int columnId);

    ListenerHolder<ui::ProgramListViewListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListView)
};
} // namespace x48061_ui
