#include "ui/gui/ModalDialogWindow.h"

namespace ui
{
int ModalDialogWindow::run (const juce::String& title, juce::Component& content)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colours::white;
    options.content.setNonOwned (&content);
    options.componentToCentreAround = juce::TopLevelWindow::getActiveTopLevelWindow();
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // The window is made with a border that the native title bar then
    // removes; the content keeps its own size all the same.
    const auto width = content.getWidth();
    const auto height = content.getHeight();
    const std::unique_ptr<juce::DialogWindow> window (options.create());
    window->setContentComponentSize (width, height);
    window->centreAroundComponent (options.componentToCentreAround, window->getWidth(), window->getHeight());
    window->enterModalState (true);

    // The content takes the keys first (Return, for example); what it leaves
    // reaches the window, which closes on Escape.
    if (content.getWantsKeyboardFocus())
        content.grabKeyboardFocus();

    return window->runModalLoop();
}

void ModalDialogWindow::closeDialogOf (juce::Component& content, int result)
{
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>(); window != nullptr && window->isCurrentlyModal (false))
        window->exitModalState (result);
}
} // namespace ui
