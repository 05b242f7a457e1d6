#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The application's message dialog: a modal window with a message and one,
    two or three buttons (see AlertDialogComponent for the types). Dialogs
    never stack: while another modal dialog is open nothing is shown and the
    result is 0. */
class AlertDialog
{
public:
    /** Shows the dialog and waits for it: 1 for button 1 (OK or Yes), 2 for
        button 2 (No), 0 for Cancel, Escape or the close button. Empty custom
        texts keep the localised defaults. */
    static int show (int type, const juce::String& title, const juce::String& message,
                     const juce::String& button1Text = {}, const juce::String& button2Text = {},
                     const juce::String& button3Text = {});
};
} // namespace ui
