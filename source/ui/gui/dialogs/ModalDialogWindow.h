#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Runs a component modally in a dialog window of its own size: native title
    bar with the given title, white background, a close button, centred on the
    active window. The content gets the keyboard focus; Escape and the close
    button end the dialog with 0, and the content ends it with any result
    through closeDialogOf. */
class ModalDialogWindow
{
public:
    static int run (const juce::String& title, juce::Component& content);

    /** Ends the modal dialog that shows the component with a result; does
        nothing when the component is not shown in one. */
    static void closeDialogOf (juce::Component& content, int result);

    /** Gives the keyboard back to the window that was active before a dialog
        (nothing when it has gone meanwhile). */
    static void returnKeyboardTo (juce::Component* window);
};
} // namespace ui
