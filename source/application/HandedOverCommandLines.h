#pragma once

#include "ui/window/ModalDialogStateObserver.h"

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>

namespace x48061_application
{
/** The command lines that later starts hand over, acted on in the order they
    came: at once when no modal dialog is open, otherwise kept until the
    dialog has closed (a later start has already ended, content that its
    command line was taken). */
class HandedOverCommandLines : private ui::ModalDialogStateObserver
{
public:
    using Processor = std::function<void (const juce::String&)>;

    explicit HandedOverCommandLines (Processor processor);
    ~HandedOverCommandLines() override;

    void add (const juce::String& commandLine);

private:
    void modalDialogStateChanged() override;
    void processWhileNoDialogIsOpen();

    Processor process;
    std::deque<juce::String> waiting;
};
} // namespace x48061_application
