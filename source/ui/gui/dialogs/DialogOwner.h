#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Tells the window system which window a dialog belongs to, so that the
    window manager keeps the dialog above that window, frames it as a dialog
    (without minimise and maximise buttons) and lists it with its owner. */
class DialogOwner
{
public:
    /** The window a dialog belongs to: the active top-level window, else the
        first one showing; never the dialog itself. */
    static juce::Component* find (const juce::Component& dialog);

    /** Names the dialog's owner to the window system. Called once the dialog
        is on the desktop and before it shows. */
    static void assign (juce::Component& dialog);
};
} // namespace ui
