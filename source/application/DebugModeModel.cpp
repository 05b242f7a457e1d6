/*
 * Checks for two marker files beside the preferences file, once, so a file added later has no
 * effect on the existing instance.
 */
#include "application/DebugModeModel.h"

#include "application/PreferencesData.h"

namespace x48061_application
{
DebugModeModel::DebugModeModel()
{
    const auto folder = x48061_preferences::PreferencesData::getFile().getParentDirectory();

    developerMode = folder.getChildFile ("DeveloperMode_48061.txt").existsAsFile();
    debugMode = folder.getChildFile ("DebugMode.txt").existsAsFile();
}
} // namespace x48061_application
