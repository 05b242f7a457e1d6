#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace x48061_application
{
/** A small command set that stands in for the application's menu manager
    until that takes its place: a command manager with Quit (Ctrl+Q),
    Receive all (Ctrl+L) and Write all (Ctrl+T) under their command ids, so
    that the main window's buttons and shortcuts and the end of start-up
    have their commands. */
class StandInApplicationCommands : public juce::ApplicationCommandTarget
{
public:
    static constexpr juce::CommandID quitCommand = 16;
    static constexpr juce::CommandID receiveAllCommand = 26;
    static constexpr juce::CommandID writeAllCommand = 27;

    /** quit runs the quit flow of the Quit command. */
    explicit StandInApplicationCommands (std::function<void()> quit);

    juce::ApplicationCommandManager& getCommandManager() noexcept { return commandManager; }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandId, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

private:
    std::function<void()> quit;
    juce::ApplicationCommandManager commandManager;
};
} // namespace x48061_application
