#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_menu
{
/** The fixed description of the 38 application commands: name, category,
    default key press and the rule that enables each. */
class ApplicationCommandTable
{
public:
    /** When a command is enabled (on top of this, every command is disabled
        while a modal dialog is open). */
    enum class Rule
    {
        always,
        exactlyOneProgramSelected,
        programsSelected,
        canUndo,
        canRedo
    };

    struct Entry
    {
        /** The localisation key of the name; null for a name that is not localised. */
        const char* nameKey;
        /** The name when there is no key. */
        const char* fixedName;
        const char* category;
        /** The key with the command modifier, 0 for none. */
        juce::juce_wchar key;
        bool withShift;
        Rule rule;
    };

    static bool contains (int commandId) noexcept;

    /** The entry of a command; commandId must be one of the table. */
    static const Entry& get (int commandId);

    /** The command's name in the current language. */
    static juce::String lookUpName (int commandId);

    /** The default key press, or an invalid key press for a command without one. */
    static juce::KeyPress getDefaultKeyPress (int commandId);
};
} // namespace x48061_menu
