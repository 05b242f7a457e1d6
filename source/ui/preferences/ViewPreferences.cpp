/*
 * Keeps each preference as text under its name and converts it on the way in and out. A default
 * applies only when the name is missing, not when the stored text fails to convert.
 */
#include "ui/preferences/ViewPreferences.h"

namespace x48061_preferences
{
namespace
{
ViewPreferences* current = nullptr;
} // namespace

bool ViewPreferences::getBool (juce::StringRef key, bool defaultValue) const
{
    // Only "1", the text setBool() writes for true, reads as true; a stored "true" would read as
    // false.
    return values.containsKey (key) ? values[key] == "1" : defaultValue;
}

int ViewPreferences::getInt (juce::StringRef key, int defaultValue) const
{
    return values.containsKey (key) ? values[key].getIntValue() : defaultValue;
}

juce::String ViewPreferences::getString (juce::StringRef key, const juce::String& defaultValue) const
{
    return values.getValue (key, defaultValue);
}

void ViewPreferences::setBool (juce::StringRef key, bool value)
{
    values.set (key, value ? "1" : "0");
}

void ViewPreferences::setInt (juce::StringRef key, int value)
{
    values.set (key, juce::String (value));
}

void ViewPreferences::setString (juce::StringRef key, const juce::String& value)
{
    values.set (key, value);
}

ViewPreferences& ViewPreferences::getCurrent()
{
    // Made on the first call and kept until exit, so its values survive while other preferences
    // are current.
    static ViewPreferences inMemory;
    return current != nullptr ? *current : inMemory;
}

void ViewPreferences::setCurrent (ViewPreferences* preferences) noexcept
{
    current = preferences;
}
} // namespace x48061_preferences
