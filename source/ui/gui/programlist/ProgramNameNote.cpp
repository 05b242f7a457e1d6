/*
 * Lays out the note text, places it beside the cell as a child of the cell's top-level window, and
 * arms three ways to dismiss it: a timer, a desktop-wide mouse listener and a watcher on the cell.
 * All of them end in hide(), which undoes everything showUnder() set up.
 */
#include "ui/gui/programlist/ProgramNameNote.h"

#include "ui/gui/fonts/FontLibrary.h"

namespace
{
constexpr int gap = 2;
constexpr int padding = 5;
constexpr float fontHeight = 14.0f;
// Each sentence of a note stays on one line in both languages.
constexpr int maxTextWidth = 520;
} // namespace

ProgramNameNote::ProgramNameNote()
{
    setInterceptsMouseClicks (false, false);
    setAlwaysOnTop (true);
}

ProgramNameNote::~ProgramNameNote()
{
    // The desktop holds a plain pointer to this listener, so it must be withdrawn before the note
    // is gone.
    hide();
}

void ProgramNameNote::showUnder (juce::Component& cell, const juce::String& noteText)
{
    auto* window = cell.getTopLevelComponent();

    // A cell that is not inside a window offers no place for the note, so nothing is shown.
    if (window == nullptr || window == &cell)
        return;

    text = noteText;
    // Joining the window comes first, so that the colours looked up below can come from the
    // window's look and feel.
    window->addChildComponent (this);

    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::topLeft);
    attributed.setWordWrap (juce::AttributedString::byWord);
    attributed.append (text, ui::FontLibrary::getInstance().getFont ("juce::Label").withHeight (fontHeight),
                       findColour (juce::TooltipWindow::textColourId));

    const auto area = window->getLocalBounds().reduced (gap);
    // A window 400 wide leaves 396 inside the gaps and 386 for text; a wide one stops at 520.
    layout.createLayout (attributed, (float) juce::jmin (maxTextWidth, area.getWidth() - 2 * padding));

    const auto cellArea = window->getLocalArea (&cell, cell.getLocalBounds());
    juce::Rectangle<int> bounds (cellArea.getX(), cellArea.getBottom() + gap,
                                 (int) std::ceil (layout.getWidth()) + 2 * padding, (int) std::ceil (layout.getHeight()) + 2 * padding);

    // With the usable area ending at 418, a note 44 high under a cell spanning 380 to 400 would
    // end at 446, so it moves up to 334.
    if (bounds.getBottom() > area.getBottom())
        bounds.setY (cellArea.getY() - gap - bounds.getHeight());

    // Shifts the note sideways too when the cell lies near the right edge.
    setBounds (bounds.constrainedWithin (area));
    setVisible (true);
    toFront (false);
    repaint();

    // A press anywhere, also outside this window's children, means the user
    // has moved on.
    juce::Desktop::getInstance().addGlobalMouseListener (this);
    cellWatcher = std::make_unique<CellWatcher> (cell, *this);
    startTimer (shownForMs);
}

// Can be called when nothing is shown, as the destructor may do: each step then has no effect.
void ProgramNameNote::hide()
{
    stopTimer();
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
    cellWatcher.reset();

    if (auto* window = getParentComponent())
        window->removeChildComponent (this);

    setVisible (false);
}

ProgramNameNote::CellWatcher::CellWatcher (juce::Component& cell, ProgramNameNote& owner)
    : juce::ComponentMovementWatcher (&cell), watched (cell), note (owner)
{
}

void ProgramNameNote::CellWatcher::componentVisibilityChanged()
{
    // Hiding the note deletes this watcher: nothing may follow.
    if (! watched.isShowing())
        note.hide();
}

void ProgramNameNote::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::TooltipWindow::backgroundColourId));
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRect (getLocalBounds());
    layout.draw (g, getLocalBounds().reduced (padding).toFloat());
}
