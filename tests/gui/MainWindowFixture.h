#pragma once

#include "RecordingCommandTarget.h"

#include "application/PreferencesTestFolder.h"
#include "application/RecordingFileOperations.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "support/MessageLoop.h"
#include "ui/gui/window/MainAppWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace test
{
/** A real main window on the test display, with preferences in a temporary
    folder, a recording command target and recording file operations. */
class MainWindowFixture : public ::testing::Test
{
protected:
    MainWindowFixture() { ui::FontLibrary::getInstance().registerNamedFonts(); }

    void TearDown() override { window.reset(); }

    MainAppWindow& openWindow()
    {
        window = std::make_unique<MainAppWindow> (x48061_ui::MainWindowConnections { commands.commandManager, nullptr, &commands, &files });
        runMessageLoopUntil ([this] { return window->isShowing(); });
        return *window;
    }

    void closeWindow() { window.reset(); }

    PreferencesTestFolder preferences;
    RecordingCommandTarget commands;
    RecordingFileOperations files;
    std::unique_ptr<MainAppWindow> window;
};
} // namespace test
