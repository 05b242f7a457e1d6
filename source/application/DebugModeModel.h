#pragma once

#include "data/library/Singleton.h"

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** Developer and debug features, switched on by marker files in the
    preferences folder when the instance is created. Only regular files count;
    their content is never read. */
class DebugModeModel : public Singleton<DebugModeModel>
{
public:
    /** "DeveloperMode_48061.txt": tone-drafter import and preset-file creation. */
    bool isDeveloperMode() const noexcept { return developerMode; }

    /** "DebugMode.txt": the debug window. */
    bool isDebugMode() const noexcept { return debugMode; }

private:
    friend class Singleton<DebugModeModel>;
    DebugModeModel();

    bool developerMode = false;
    bool debugMode = false;
};
} // namespace x48061_application
