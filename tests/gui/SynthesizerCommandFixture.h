#pragma once

#include "GuiTestSupport.h"
#include "VirtualSynthesizerPorts.h"

#include "application/PreferencesTestFolder.h"
#include "application/gui/ApplicationMenuManager.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "midi/engine/ExchangeTimeouts.h"

#include <gtest/gtest.h>

namespace test
{
/** The application's commands invoked through the command manager against a
    virtual synthesizer on the real port layer, starting from an initial
    library, an empty undo history and a fresh menu manager; the derived test
    chooses how communication is presented. */
class SynthesizerCommandFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library().initialise();
        application::ApplicationUndoManager::getInstance().clearUndoHistory();
    }

    static x48061_data::LibraryData& library()
    {
        return x48061_data::DataCenter::getInstance().getLibrary();
    }

    static void invoke (int commandId)
    {
        EXPECT_TRUE (x48061_menu::ApplicationMenuManager::getInstance().getCommandManager().invokeDirectly (commandId, false)) << commandId;
    }

    static constexpr const char* portName = "tessarine";

    PreferencesTestFolder preferences;
    ScopedInterfaceLanguage language { "en_US.UTF-8" };
    x48061_midi::ExchangeTimeouts::ScopedShorteningForTesting shortTimeouts { 20 };
    VirtualSynthesizerPorts synthesizer { portName };
};
} // namespace test
