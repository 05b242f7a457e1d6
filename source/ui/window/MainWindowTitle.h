#pragma once

#include <juce_core/juce_core.h>

namespace x48061_ui
{
/** The main window's title: the application's name, a dash and the name of
    the library file (the untitled name for a library never saved), followed
    by the modified mark while the library has unsaved changes. */
class MainWindowTitle
{
public:
    /** The title for the library's file path (empty: untitled) and modified
        state, with the localised name, untitled name and mark. */
    static juce::String make (const juce::String& lastSavedFile, bool modified);

    /** The part of a path after its last '/' (the whole path when it has none). */
    static juce::String getFileName (const juce::String& path);
};
} // namespace x48061_ui
