#pragma once

#include "data/library/Singleton.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace x48061_preferences
{
/** The user's preferences: named values kept in "PreferencesData.xml" in the
    application-data folder. Read when first used, changed in memory, written
    back by save() and when the instance is deleted at shutdown.

    In the file each key is a child element of the root "PreferencesData",
    holding its value as text in the attribute "Value". Keys are found without
    regard to case; a missing key or value reads as the caller's default. */
class PreferencesData : public Singleton<PreferencesData>
{
public:
    /** Added to the name of a file that could not be read, kept beside it. */
    static constexpr const char* damagedSuffix = ".damaged";

    ~PreferencesData() override;

    /** Replaces the values in memory with those of the file; a missing,
        empty or malformed file gives no values at all, and a file that
        cannot be read is moved aside (damagedSuffix). */
    void load();

    /** Writes every value to the file through a temporary file in the same
        folder, so that a failed write leaves the old file as it was. */
    bool save() const;

    bool getBool (juce::StringRef key, bool defaultValue) const;
    /** A stored number is clamped to its key's range (any int for keys
        without one); the default is returned as it is. */
    int getInt (juce::StringRef key, int defaultValue) const;
    juce::String getString (juce::StringRef key, const juce::String& defaultValue) const;

    void setBool (juce::StringRef key, bool value);
    void setInt (juce::StringRef key, int value);
    void setString (juce::StringRef key, const juce::String& value);

    /** Set the value only when the key does not exist yet. */
    void setDefaultBool (juce::StringRef key, bool value);
    void setDefaultInt (juce::StringRef key, int value);
    void setDefaultString (juce::StringRef key, const juce::String& value);

    /** Adds the keys that start-up guarantees, each only when missing. */
    void addStartupDefaults();

    /** "PreferencesData.xml" in the preferences folder (created when missing). */
    static juce::File getFile();

    /** The application-data folder (file::ApplicationDataFolder). Created when
        missing. */
    static juce::File getFolder();

    /** Redirects the application-data folder (an empty file restores the
        usual one). Tests use it so that they never touch the user's files. */
    static void setFolderOverride (const juce::File& folder);

private:
    friend class Singleton<PreferencesData>;
    PreferencesData();

    juce::XmlElement* findKey (juce::StringRef key) const;
    juce::XmlElement& findOrCreateKey (juce::StringRef key);
    void setValue (juce::StringRef key, const juce::String& value);

    std::unique_ptr<juce::XmlElement> root;
};
} // namespace x48061_preferences
