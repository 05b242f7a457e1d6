#pragma once

#include "application/gui/ApplicationCommandFlows.h"
#include "application/gui/ApplicationCommandTable.h"
#include "ui/gui/debug/DebugWindow.h"
#include "ui/window/ApplicationCommandIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace x48061_menu
{
/** The target of the 38 application commands: their names (fixed in the
    language of the moment this object is made), categories, default keys and
    enabling rules, and what each one sets in motion. Nothing is enabled or
    performed while a modal dialog is open. Commands it does not know pass on
    to the application object. */
class ApplicationMenuCommands : public juce::ApplicationCommandTarget
{
public:
    ApplicationMenuCommands();
    ~ApplicationMenuCommands() override;

    void setFlows (ApplicationCommandFlows newFlows) { flows = std::move (newFlows); }

    /** Whether a command's rule holds now (the modal dialog state aside). */
    static bool ruleHolds (ApplicationCommandTable::Rule rule);

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandId, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

    /** The debug window of command 37, while one exists. */
    x48061_debug::DebugWindow* getDebugWindow() const noexcept { return debugWindow.get(); }

private:
    void performCommand (int commandId);
    void undo();
    void redo();
    void openImportScalaDialog();
    void showAbout();
    void openDebugWindow();
    static void call (const std::function<void()>& flow);
    using FileDialogProcessor = x48061_application::FileDialogProcessor;
    void runFileFlow (bool (FileDialogProcessor::*flow)(), bool announceDataChange = false);

    std::array<juce::String, (size_t) CommandIds::last> names;
    ApplicationCommandFlows flows;
    std::unique_ptr<x48061_debug::DebugWindow> debugWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ApplicationMenuCommands)
};
} // namespace x48061_menu
