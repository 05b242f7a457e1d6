#pragma once

#include "application/PreferencesData.h"
#include "support/TemporaryFolder.h"

namespace test
{
/** Keeps the preferences in a temporary folder for a test, and makes sure no
    preferences object outlives it. */
class PreferencesTestFolder
{
public:
    PreferencesTestFolder()
    {
        x48061_preferences::PreferencesData::deleteInstance();
        x48061_preferences::PreferencesData::setFolderOverride (folder.getFolder());
    }

    ~PreferencesTestFolder()
    {
        x48061_preferences::PreferencesData::deleteInstance();
        x48061_preferences::PreferencesData::setFolderOverride ({});
    }

    juce::File getFile() const { return folder.getFile ("PreferencesData.xml"); }
    const juce::File& getFolder() const { return folder.getFolder(); }

private:
    TemporaryFolder folder;
};
} // namespace test
