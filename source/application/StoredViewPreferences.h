#pragma once

#include "ui/preferences/ViewPreferences.h"

namespace x48061_preferences
{
/** The views' values kept in PreferencesData, so that window places, the
    list size and the dialog's choices last beyond the run. */
class StoredViewPreferences : public ViewPreferences
{
public:
    bool getBool (juce::StringRef key, bool defaultValue) const override;
    int getInt (juce::StringRef key, int defaultValue) const override;
    juce::String getString (juce::StringRef key, const juce::String& defaultValue) const override;

    void setBool (juce::StringRef key, bool value) override;
    void setInt (juce::StringRef key, int value) override;
    void setString (juce::StringRef key, const juce::String& value) override;

    /** Writes the preferences file. */
    void save() override;
};
} // namespace x48061_preferences
