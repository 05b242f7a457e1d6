/*
 * Shows the recorder's events as rows in a list and writes the same events out as a text log.
 * Traffic arrives through the recorder's onChanged callback, which leads to trafficChanged() and
 * from there to the list and the summary line. The rows have no store of their own: counting,
 * painting and logging read the recorder's events directly, and MidiTrafficLine words both rows
 * and log lines. Saving asks for a file, builds the text and replaces the target through a
 * temporary file.
 */
#include "ui/gui/debug/MidiMonitorComponent.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "data/text/CBWXResource.h"
#include "midi/sysex/MidiTrafficLine.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

namespace x48061_debug
{
namespace
{
juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}

constexpr int margin = 8;
constexpr int headingHeight = 22;
constexpr int buttonHeight = 24;
constexpr int buttonWidth = 110;

/** Left edges and widths of the columns, in the order of MidiTrafficLine. */
struct Column
{
    const char* headingKey;
    int x;
    int width;
};

// The order must match fields[] in paintListBoxItem(), which is paired with this table by index.
// Each x is relative to the row and leaves 4 pixels after the column before: 4 + 92 + 4 = 100.
constexpr Column columns[] = {
    { "MidiMonitorTime", 4, 92 },
    { "MidiMonitorDirection", 100, 36 },
    { "MidiMonitorPort", 140, 150 },
    { "MidiMonitorMessage", 294, 270 },
    { "MidiMonitorBytes", 568, 0 }, // the rest of the row
};

/** Writes to a temporary file beside the target and moves it over the target,
    so that a failed save leaves an existing file as it was. */
bool writeReplacing (const juce::File& file, const juce::String& content)
{
    // Its destructor deletes the temporary file if it is still there, so the early returns below
    // leave nothing behind.
    const juce::TemporaryFile temporary (file);

    {
        // The inner block closes the stream before the move, since Windows does not replace a file
        // from one that is still open.
        juce::FileOutputStream stream (temporary.getFile());

        // Writes UTF-8 without a byte order mark and with plain "\n" line ends.
        if (! stream.openedOk() || ! stream.writeText (content, false, false, "\n"))
            return false;

        // The stream buffers its output, so a full disk may show only at the flush; the status is
        // read after it for that reason.
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}

int columnWidth (const Column& column, int rowWidth)
{
    // Width 0 stands for the rest of the row less 4 pixels: a row of 944 gives 944 - 568 - 4 =
    // 372. The lower limit of 0 keeps a narrow window from producing a negative width.
    return column.width > 0 ? column.width : juce::jmax (0, rowWidth - column.x - 4);
}
} // namespace

MidiMonitorComponent::MidiMonitorComponent (size_t capacity)
    : recorder (capacity),
      rowFont (ui::FontLibrary::getInstance().getDefaultTypefaceName(), 13.0f, juce::Font::plain)
{
    setName ("MidiMonitor");
    chooseLogFile = [] { return chooseWithDialog(); };

    list.setModel (this);
    list.setRowHeight (rowHeight);
    list.setColour (juce::ListBox::outlineColourId, juce::Colours::grey);
    list.setOutlineThickness (1);
    addAndMakeVisible (list);

    summary.setFont (rowFont);
    addAndMakeVisible (summary);

    clearButton.setButtonText (text ("MidiMonitorClear"));
    saveButton.setButtonText (text ("MidiMonitorSaveLog"));

    for (auto* button : { &clearButton, &saveButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    // Reaches only children that are already added, so it has to follow the addAndMakeVisible()
    // calls.
    for (auto* child : getChildren())
        child->setLookAndFeel (&lookAndFeel);

    recorder.onChanged = [this] { trafficChanged(); };
    updateSummary();
    setSize (defaultWidth, defaultHeight);
}

MidiMonitorComponent::~MidiMonitorComponent()
{
    // The recorder is declared before the widgets and so outlives them; a late callback would
    // reach a destroyed list.
    recorder.onChanged = nullptr;
    list.setModel (nullptr);

    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void MidiMonitorComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.setFont (rowFont.boldened());

    // The list starts at the margin, so adding it to the column's x puts each heading above its
    // row text, to within the list's outline of one pixel.
    for (const auto& column : columns)
        g.drawText (text (column.headingKey), margin + column.x, margin, columnWidth (column, list.getWidth()), headingHeight,
                    juce::Justification::centredLeft, true);
}

void MidiMonitorComponent::resized()
{
    // At the default 960 x 480 the list gets 944 x 410 and the summary the 716 pixels left of the
    // buttons.
    auto area = getLocalBounds().reduced (margin);
    area.removeFromTop (headingHeight);

    auto bottom = area.removeFromBottom (buttonHeight);
    area.removeFromBottom (margin);
    list.setBounds (area);

    saveButton.setBounds (bottom.removeFromRight (buttonWidth));
    bottom.removeFromRight (margin);
    clearButton.setBounds (bottom.removeFromRight (buttonWidth));
    summary.setBounds (bottom);
}

int MidiMonitorComponent::getNumRows()
{
    return (int) recorder.getEvents().size();
}

void MidiMonitorComponent::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool)
{
    const auto& events = recorder.getEvents();

    // A list box may ask for a row past the last event, and indexing with it would read beyond the
    // end.
    if (! juce::isPositiveAndBelow (row, (int) events.size()))
        return;

    const auto& event = events[(size_t) row];
    // Lines are made while painting, so only rows that come into view cost any formatting.
    const auto line = x48061_midi::MidiTrafficLine::make (event);
    const auto received = event.direction == midi::MidiTrafficEvent::Direction::received;

    // Incoming rows on a light tint, so that requests and answers stand apart.
    g.fillAll (received ? juce::Colour (0xffeef4fb) : juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.setFont (rowFont);

    const juce::String fields[] = { line.time, line.direction, line.port, line.description, line.bytes };

    for (size_t i = 0; i < std::size (columns); ++i)
        g.drawText (fields[i], columns[i].x, 0, columnWidth (columns[i], width), height, juce::Justification::centredLeft, true);
}

void MidiMonitorComponent::trafficChanged()
{
    // Follow the newest message only while the view shows the end of the list,
    // so that a user reading older rows is not pulled away.
    auto& viewport = *list.getViewport();
    // Measured before updateContent(), which makes the content taller and would hide that the view
    // was at the end. One row of slack is allowed: 30 rows are 540 pixels high, so a view of 408
    // counts as at the bottom from position 114 instead of 132.
    const auto atBottom = viewport.getViewPositionY() + viewport.getViewHeight() >= viewport.getViewedComponent()->getHeight() - rowHeight;

    list.updateContent();
    // When old messages are dropped the row count can stay the same while the rows show other
    // events, so the new count alone is not enough to redraw them.
    list.repaint();
    updateSummary();

    if (atBottom && getNumRows() > 0)
        list.scrollToEnsureRowIsOnscreen (getNumRows() - 1);
}

void MidiMonitorComponent::updateSummary()
{
    // A plain text replacement, not a format call: a resource text without "%d" is shown as it is.
    auto message = text ("MidiMonitorCount").replace ("%d", juce::String (getNumRows()));

    if (recorder.getNumDropped() > 0)
        message << "  " << text ("MidiMonitorDropped").replace ("%d", juce::String ((juce::int64) recorder.getNumDropped()));

    summary.setText (message, juce::dontSendNotification);
}

void MidiMonitorComponent::buttonClicked (juce::Button* button)
{
    // The view is not refreshed here; that is left to the recorder's onChanged callback.
    if (button == &clearButton)
        recorder.clear();
    else if (button == &saveButton)
        saveLog();
}

juce::String MidiMonitorComponent::getLogText() const
{
    juce::StringArray lines;
    lines.add ("tessarine Patchbook MIDI log, " + juce::Time::getCurrentTime().toString (true, true, true, true));

    // Tells the reader that the log does not begin with the first message.
    if (recorder.getNumDropped() > 0)
        lines.add (juce::String ((juce::int64) recorder.getNumDropped()) + " older messages are not kept.");

    for (const auto& event : recorder.getEvents())
        lines.add (x48061_midi::MidiTrafficLine::make (event).toLogLine());

    return lines.joinIntoString ("\n") + "\n";
}

bool MidiMonitorComponent::saveLog()
{
    recorder.takeInArrivals();
    // An unset chooseLogFile counts as cancelled. The log text is built after this returns, so it
    // holds whatever the recorder has by then, not what it had when the dialog opened.
    const auto file = chooseLogFile != nullptr ? chooseLogFile() : juce::File();

    if (file == juce::File())
        return false;

    if (writeReplacing (file, getLogText()))
        return true;

    // The scope inside chooseWithDialog() has ended by now; were it still held, this alert would
    // not be shown.
    ui::AlertDialog::show (AlertDialogComponent::okType, text ("CommonErrorDialogTitle"),
                           text ("MidiMonitorSaveLogFailed").replace ("%s", file.getFullPathName()));
    return false;
}

juce::File MidiMonitorComponent::chooseWithDialog()
{
    // Commands stay disabled while the dialog is open, as for every dialog.
    const ui::ModalDialogScope scope;

    // With another dialog open the result is the same empty file as for a cancelled choice, so
    // saveLog() stops without an error message.
    if (! scope.ownsDialogState())
        return {};

    juce::FileChooser chooser (text ("MidiMonitorSaveLogTitle"),
                               juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("tessarine-midi-log.txt"),
                               "*.txt");

    // The argument makes the chooser ask before it accepts an existing file.
    return chooser.browseForFileToSave (true) ? chooser.getResult() : juce::File();
}
} // namespace x48061_debug
