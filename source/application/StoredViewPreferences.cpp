/*
 * Forwards each call to the one PreferencesData instance and keeps no values of its own. What a
 * view sets is therefore visible at once to other users of that instance, and getInt() limits
 * numbers as it does there.
 */
#include "application/StoredViewPreferences.h"

#include "application/PreferencesData.h"

namespace x48061_preferences
{
bool StoredViewPreferences::getBool (juce::StringRef key, bool defaultValue) const
{
    return PreferencesData::getInstance().getBool (key, defaultValue);
}

int StoredViewPreferences::getInt (juce::StringRef key, int defaultValue) const
{
    return PreferencesData::getInstance().getInt (key, defaultValue);
}

juce::String StoredViewPreferences::getString (juce::StringRef key, const juce::String& defaultValue) const
{
    return PreferencesData::getInstance().getString (key, defaultValue);
}

void StoredViewPreferences::setBool (juce::StringRef key, bool value)
{
    PreferencesData::getInstance().setBool (key, value);
}

void StoredViewPreferences::setInt (juce::StringRef key, int value)
{
    PreferencesData::getInstance().setInt (key, value);
}

void StoredViewPreferences::setString (juce::StringRef key, const juce::String& value)
{
    PreferencesData::getInstance().setString (key, value);
}

// Writes the whole shared tree, so changes made elsewhere go to the file together with the views'
// own.
void StoredViewPreferences::save()
{
    PreferencesData::getInstance().save();
}
} // namespace x48061_preferences
