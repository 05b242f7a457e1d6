#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace test
{
/** The application's command target as the window sees it: Quit (16,
    Ctrl+Q), Receive all (26, Ctrl+L) and Write all (27, Ctrl+T), each only
    recorded when performed. A command can be switched off. */
class RecordingCommandTarget : public juce::ApplicationCommandTarget
{
public:
    RecordingCommandTarget()
    {
        commandManager.registerAllCommandsForTarget (this);
        commandManager.setFirstCommandTarget (this);
    }

    ~RecordingCommandTarget() override { commandManager.setFirstCommandTarget (nullptr); }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override { commands.addArray ({ 16, 26, 27 }); }

    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        const auto key = id == 16 ? 'q' : id == 26 ? 'l' : 't';
        info.setInfo ("command " + juce::String (id), {}, "test", 0);
        info.addDefaultKeypress (key, juce::ModifierKeys::commandModifier);
        info.setActive (id != disabledCommand);
    }

    bool perform (const InvocationInfo& info) override
    {
        performed.push_back (info.commandID);
        return true;
    }

    void disable (juce::CommandID id)
    {
        disabledCommand = id;
        commandManager.commandStatusChanged();
    }

    juce::ApplicationCommandManager commandManager;
    std::vector<juce::CommandID> performed;

private:
    juce::CommandID disabledCommand = 0;
};
} // namespace test
