#pragma once

#include "application/ScopedEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace test
{
/** The interface language of a locale for one test: the localisation
    document, the language model, the typeface and the named fonts, as
    start-up sets them. Afterwards everything is English again. */
class ScopedInterfaceLanguage
{
public:
    explicit ScopedInterfaceLanguage (const std::string& locale);
    ~ScopedInterfaceLanguage();

private:
    static void reset();

    ScopedEnvironment environment;
};

/** Acts on the next modal dialog as soon as it shows, from inside its modal
    loop. A dialog that the action leaves open is closed after a while with
    result -1 and the test fails. */
class ModalDialogDriver : private juce::Timer
{
public:
    using Action = std::function<void (juce::ResizableWindow& window)>;

    explicit ModalDialogDriver (Action actionToRun);
    ~ModalDialogDriver() override;

    bool hasActed() const noexcept { return acted; }

private:
    void timerCallback() override;

    Action action;
    bool acted = false;
    juce::Component::SafePointer<juce::Component> dialog;
    juce::uint32 actedAt = 0;
};

/** The content of a dialog window, as the type the test showed in it. */
template <typename Content>
Content& contentOf (juce::ResizableWindow& window)
{
    return dynamic_cast<Content&> (*window.getContentComponent());
}

/** A key press as the window system delivers it to the window that holds the
    component. */
bool pressKey (juce::Component& componentInWindow, const juce::KeyPress& key);

/** A left click at a point of a component, delivered through its window,
    with keys such as Ctrl held when modifiers name them. */
void click (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers = {});

/** One mouse event at a point of a component, delivered through its window:
    a move, or a press, drag or release when modifiers hold a mouse button or
    stop holding it. */
void sendMouseEvent (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers);

/** Writes a picture of the component to NAME.png in the folder named by
    PATCHBOOK_SNAPSHOT_DIR, when that is set. */
void writeSnapshot (juce::Component& component, const juce::String& name);

/** The same for several windows, drawn where they are on the screen. */
void writeSnapshot (const juce::Array<juce::Component*>& windows, const juce::String& name);
} // namespace test
