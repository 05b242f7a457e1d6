#include "ui/gui/dialogs/ModalDialogWindow.h"

#include "ui/gui/dialogs/DialogOwner.h"
#include "ui/gui/window/FocusedButtonKeys.h"

namespace ui
{
namespace
{
/** A window manager activates a dialog only once it is on the screen, so the
    content's request for the keyboard focus can come to nothing until then.
    Keys that reach the window while nothing in the content has the focus go
    to the content first, as they would with the focus there (Return in a
    message dialog, for example). */
class ContentKeyForwarder : public juce::KeyListener
{
public:
    explicit ContentKeyForwarder (juce::Component& contentToServe) : content (contentToServe) {}

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        return content.getWantsKeyboardFocus() && ! content.hasKeyboardFocus (true) && content.keyPressed (key);
    }

private:
    juce::Component& content;
};

/** A window manager may resize the dialog a moment after it appears: Openbox
    now and then gives it its size with the frame's added, while the window
    learns how large its frame is. The dialog cannot be resized, so its content
    gets back its own size, which leaves no empty band under the buttons. A
    few corrections at most, so that a window manager that insists wins. */
class ContentSizeKeeper : private juce::ComponentListener,
                          private juce::AsyncUpdater
{
public:
    ContentSizeKeeper (juce::ResizableWindow& windowToWatch, juce::Component& contentToKeep)
        : window (windowToWatch), content (contentToKeep), width (content.getWidth()), height (content.getHeight())
    {
        window.addComponentListener (this);
    }

    ~ContentSizeKeeper() override
    {
        window.removeComponentListener (this);
        cancelPendingUpdate();
    }

private:
    static constexpr int maxCorrections = 8;

    bool hasOtherSize() const { return content.getWidth() != width || content.getHeight() != height; }

    void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
    {
        // Put back after the window has taken in the size it was given.
        if (wasResized && hasOtherSize() && corrections < maxCorrections)
            triggerAsyncUpdate();
    }

    void handleAsyncUpdate() override
    {
        if (! hasOtherSize())
            return;

        ++corrections;
        window.setContentComponentSize (width, height);
    }

    juce::ResizableWindow& window;
    juce::Component& content;
    const int width;
    const int height;
    int corrections = 0;
};
} // namespace

int ModalDialogWindow::run (const juce::String& title, juce::Component& content)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colours::white;
    options.content.setNonOwned (&content);
    const juce::Component::SafePointer<juce::Component> owner (juce::TopLevelWindow::getActiveTopLevelWindow());
    options.componentToCentreAround = owner.getComponent();
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // The window is made with a border that the native title bar then
    // removes; the content keeps its own size all the same.
    const auto width = content.getWidth();
    const auto height = content.getHeight();
    ContentKeyForwarder forwarder (content);
    FocusedButtonKeys buttonKeys;
    const std::unique_ptr<juce::DialogWindow> window (options.create());
    DialogOwner::assign (*window);
    window->addKeyListener (&forwarder);
    window->addKeyListener (&buttonKeys);

    // When the display gives the window the keyboard (a window manager
    // activates a dialog a moment after it appears), JUCE hands the focus to
    // the window's top component, which would take it from the content that
    // has it already. The window passes it on instead.
    window->setWantsKeyboardFocus (false);
    window->setContentComponentSize (width, height);
    window->centreAroundComponent (options.componentToCentreAround, window->getWidth(), window->getHeight());
    const ContentSizeKeeper sizeKeeper (*window, content);
    window->enterModalState (true);

    // The content takes the keys first (Return, for example); what it leaves
    // reaches the window, which closes on Escape.
    if (content.getWantsKeyboardFocus())
        content.grabKeyboardFocus();

    const auto result = window->runModalLoop();
    window->removeKeyListener (&buttonKeys);
    window->removeKeyListener (&forwarder);
    window->setVisible (false);
    returnKeyboardTo (owner);
    return result;
}

void ModalDialogWindow::returnKeyboardTo (juce::Component* window)
{
    // The display need not give the keyboard back to the window that was
    // active (without a window manager it goes nowhere); that window's focused
    // part gets it again as it had it before.
    if (window != nullptr && window->isShowing() && ! juce::MessageManager::getInstance()->hasStopMessageBeenSent())
        window->toFront (true);
}

void ModalDialogWindow::closeDialogOf (juce::Component& content, int result)
{
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>(); window != nullptr && window->isCurrentlyModal (false))
        window->exitModalState (result);
}
} // namespace ui
