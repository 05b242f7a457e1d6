#pragma once

#include "application/PreferencesData.h"
#include "application/StoredViewPreferences.h"
#include "support/TemporaryFolder.h"

namespace test
{
/** Keeps the preferences in a temporary folder for a test, the views reading
    and writing them as in the application, and makes sure no preferences
    object outlives it. */
class PreferencesTestFolder
{
public:
    PreferencesTestFolder()
    {
        x48061_preferences::PreferencesData::deleteInstance();
        x48061_preferences::PreferencesData::setFolderOverride (folder.getFolder());
        x48061_preferences::ViewPreferences::setCurrent (&viewPreferences);
    }

    ~PreferencesTestFolder()
    {
        x48061_preferences::ViewPreferences::setCurrent (nullptr);
        x48061_preferences::PreferencesData::deleteInstance();
        x48061_preferences::PreferencesData::setFolderOverride ({});
    }

    juce::File getFile() const { return folder.getFile ("PreferencesData.xml"); }
    const juce::File& getFolder() const { return folder.getFolder(); }

private:
    TemporaryFolder folder;
    x48061_preferences::StoredViewPreferences viewPreferences;
};
} // namespace test
