#pragma once

#include <juce_core/juce_core.h>

namespace x48061_preferences
{
/** The preference values that the windows and lists read and write, by the
    names of PreferencesKeys. This base keeps them in memory, empty at start,
    for runs without a preferences file; the application hands in one that
    keeps them in its preferences. Message thread. */
class ViewPreferences
{
public:
    /** The list row height when none is stored. */
    static constexpr int defaultProgramListHeight = 25;

    virtual ~ViewPreferences() = default;

    virtual bool getBool (juce::StringRef key, bool defaultValue) const;
    virtual int getInt (juce::StringRef key, int defaultValue) const;
    virtual juce::String getString (juce::StringRef key, const juce::String& defaultValue) const;

    virtual void setBool (juce::StringRef key, bool value);
    virtual void setInt (juce::StringRef key, int value);
    virtual void setString (juce::StringRef key, const juce::String& value);

    /** Keeps the values beyond the run; values in memory have nowhere to go. */
    virtual void save() {}

    /** The values the views use: the ones handed in, else one set in memory. */
    static ViewPreferences& getCurrent();

    /** Hands in the values the views use from now on; null goes back to the
        set in memory. The caller keeps them alive while they are in use. */
    static void setCurrent (ViewPreferences* preferences) noexcept;

private:
    // Names are found without regard to case, as in the preferences file.
    juce::StringPairArray values { true };
};
} // namespace x48061_preferences
