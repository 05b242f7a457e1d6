#include "application/ApplicationStartupProcess.h"

#include "application/DebugModeModel.h"
#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesKeys.h"

#include <iostream>

namespace x48061_application
{
using x48061_preferences::PreferencesData;
namespace PreferencesKeys = x48061_preferences::PreferencesKeys;

ApplicationStartupProcess::ApplicationStartupProcess (ApplicationHooks hooksToUse)
    : hooks (std::move (hooksToUse))
{
}

ApplicationStartupProcess::~ApplicationStartupProcess()
{
    // AsyncUpdater must have no update pending when its own destructor runs.
    cancelPendingUpdate();
}

void ApplicationStartupProcess::armCompletion()
{
    if (PreferencesData::getInstance().getBool (PreferencesKeys::midiPortAutoScan, true) && hooks.startPortScan != nullptr)
        hooks.startPortScan();
    else
        triggerAsyncUpdate();
}

void ApplicationStartupProcess::handleAsyncUpdate()
{
    if (startupCompleted)
        return;

    // A received library would replace the restored one.
    if (! fileOpenedFromCommandLine && ! libraryRestored && PreferencesData::getInstance().getBool (PreferencesKeys::autoReceive, true)
        && hooks.invokeReceiveAll != nullptr)
        hooks.invokeReceiveAll();

    startupCompleted = true;

    // A milestone for whoever diagnoses start-up (and for tests that must
    // know that it is over): nothing else marks it from outside.
    if (DebugModeModel::getInstance().isDebugMode())
        std::cout << "Start-up completed" << std::endl;
}
} // namespace x48061_application
