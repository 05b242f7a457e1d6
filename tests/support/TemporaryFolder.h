#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A fresh folder in the system's temporary folder, deleted with its content
    when the object goes. */
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const juce::File& getFolder() const noexcept { return folder; }
    juce::File getFile (const juce::String& name) const { return folder.getChildFile (name); }

private:
    juce::File folder;
};
} // namespace test
