#pragma once

#include <juce_core/juce_core.h>

namespace application
{
/** Told when the library file last opened or saved has changed. */
class LastSavedFileStatusListener
{
public:
    virtual void lastSavedFileChanged (const juce::String& path) = 0;
    virtual ~LastSavedFileStatusListener() = default;
};
} // namespace application
