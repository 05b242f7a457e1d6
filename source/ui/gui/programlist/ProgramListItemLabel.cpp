/*
 * Shows and edits a program name in its list cell, and after an edit puts a note under the cell
 * when the typed name will lose something. noteFor builds that text from what ProgramNameInput
 * reports.
 */
#include "ui/gui/programlist/ProgramListItemLabel.h"

#include "data/text/CBWXResource.h"
#include "ui/gui/programlist/ProgramListColours.h"
#include "ui/programlist/ProgramNameInput.h"

ProgramListItemLabel::ProgramListItemLabel()
{
    // A double click opens the editor, a single click does not, and losing the focus throws the
    // typed text away.
    setEditable (false, true, true);
    setColour (textColourId, juce::Colour (0xff808080));
    setColour (backgroundColourId, juce::Colours::transparentBlack);
    setColour (outlineColourId, juce::Colours::transparentBlack);
    setColour (textWhenEditingColourId, juce::Colours::black);
    setColour (backgroundWhenEditingColourId, juce::Colours::white);
    setColour (outlineWhenEditingColourId, juce::Colour (0xff730303));
    // Twelve wide characters are narrowed a little rather than cut short.
    setMinimumHorizontalScale (0.7f);
}

void ProgramListItemLabel::setSelected (bool isSelected)
{
    setColour (textColourId, ProgramListColours::textFor (isSelected));
}

juce::String ProgramListItemLabel::noteFor (const juce::String& typed)
{
    const auto& texts = CBWXResource::getInstance();
    const auto loss = x48061_ui::ProgramNameInput::lossOf (typed);
    juce::StringArray lines;

    if (loss.refused)
        lines.add (texts.getText ("ProgramNameNoteRefused"));

    if (loss.replaced)
        lines.add (texts.getText ("ProgramNameNoteReplaced"));

    // This line follows either cause or both, but only once: refused and replaced together give
    // three lines, not four.
    if (loss.refused || loss.replaced)
        lines.add (texts.getText ("ProgramNameNoteAllowed"));

    if (loss.cut)
        lines.add (texts.getText ("ProgramNameNoteCut"));

    return lines.joinIntoString ("\n");
}

// An edit that loses nothing takes away a note left by an earlier one.
void ProgramListItemLabel::textWasEdited()
{
    // The list stores or refuses the name after this; the note only says
    // what that will lose.
    if (const auto note = noteFor (getText()); note.isNotEmpty())
        nameNote.showUnder (*this, note);
    else
        nameNote.hide();
}
