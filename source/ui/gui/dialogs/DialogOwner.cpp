/*
 * Links a dialog to the window it belongs to, so that X11 can treat the two as a pair. The assign
 * method takes its owner from find and passes both native handles on; without an owner or a window
 * system peer on either side it does nothing. Builds other than Linux ignore the call.
 */
#include "ui/gui/dialogs/DialogOwner.h"

#if JUCE_LINUX
namespace juce
{
// Added to the UI library's X11 window system by the build; an X window id
// is an unsigned long.
void linuxSetWindowTransientFor (unsigned long windowH, unsigned long ownerH);
} // namespace juce
#endif

namespace ui
{
juce::Component* DialogOwner::find (const juce::Component& dialog)
{
    // Compared instead of the argument itself, so a component nested inside the dialog also rules
    // out its own window.
    const auto* dialogWindow = dialog.getTopLevelComponent();

    if (auto* active = juce::TopLevelWindow::getActiveTopLevelWindow(); active != nullptr && active != dialogWindow)
        return active;

    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* window = juce::TopLevelWindow::getTopLevelWindow (i); window != dialogWindow && window->isShowing())
            return window;

    return nullptr;
}

void DialogOwner::assign (juce::Component& dialog)
{
#if JUCE_LINUX
    auto* owner = find (dialog);
    auto* dialogPeer = dialog.getPeer();
    auto* ownerPeer = owner != nullptr ? owner->getPeer() : nullptr;

    if (dialogPeer != nullptr && ownerPeer != nullptr)
        juce::linuxSetWindowTransientFor ((unsigned long) (juce::pointer_sized_uint) dialogPeer->getNativeHandle(),
                                          (unsigned long) (juce::pointer_sized_uint) ownerPeer->getNativeHandle());
#else
    juce::ignoreUnused (dialog);
#endif
}
} // namespace ui
