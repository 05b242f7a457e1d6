/*
 * Lets GUI tests run unattended: it prepares the X server, switches the interface language,
 * answers modal dialogs, delivers input and takes pictures. Dialogs are answered from a timer,
 * because the test's own call is blocked inside the modal loop while the dialog is open. Keys and
 * mouse events go through the window's peer, so they take JUCE's normal route to the component.
 * Language, fonts and modifier keys are process-wide state, which the helpers here put back after
 * use.
 */
#include "GuiTestSupport.h"

#include "data/text/CBWXResource.h"
#include "ui/language/CurrentLanguageModel.h"
#include "application/gui/ApplicationTypeface.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "support/gui/WindowStateReset.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace test
{
namespace
{
constexpr int pollIntervalMs = 5;
// Counted from the moment the action ran, not from the creation of the driver; waiting for a
// dialog to appear has no limit here.
constexpr juce::uint32 patienceMs = 10000;

/** A bare X server (Xvfb without a window manager) lacks the window-manager
    atoms that JUCE looks up without creating, and JUCE then passes atom 0 to
    the server, which ends the process. A window manager creates them; here
    they are created before JUCE opens its display. The connection stays open
    for the whole run: a bare server forgets its atoms when its last client
    goes. */
struct WindowManagerAtoms
{
    WindowManagerAtoms()
    {
        // Loaded at run time, so the tests need no link to X11; where the library is absent,
        // nothing is done. The handle is never closed, as the open connection still depends on it.
        auto* library = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);

        if (library == nullptr)
            return;

        using OpenDisplay = void* (*) (const char*);
        using InternAtom = unsigned long (*) (void*, const char*, int);

        const auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (library, "XOpenDisplay"));
        const auto internAtom = reinterpret_cast<InternAtom> (dlsym (library, "XInternAtom"));

        if (openDisplay == nullptr || internAtom == nullptr)
            return;

        // A null name means the display given by DISPLAY; a null result means no server, and the
        // step is skipped. The last argument 0 of XInternAtom asks it to create a missing atom.
        if (auto* display = openDisplay (nullptr))
            for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                                      "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                      "_NET_WM_STATE_HIDDEN" })
                internAtom (display, name, 0);
    }
};

// Constructed during static initialisation, ahead of the test bodies that open windows.
const WindowManagerAtoms windowManagerAtoms;
} // namespace

// The order matters: LANG is set before the language is detected, and the typeface is applied
// before the named fonts are registered, because a name that is already registered keeps its first
// font. For that reason reset() clears the fonts beforehand.
ScopedInterfaceLanguage::ScopedInterfaceLanguage (const std::string& locale)
{
    environment.setLocale ("LANG", locale);
    reset();
    x48061_application::CurrentLanguageModel::getInstance().detectLanguage();
    x48061_application::ApplicationTypeface::apply();
    ui::FontLibrary::getInstance().registerNamedFonts();
}

// Runs before the environment member is destroyed, so LANG may still name the test's locale;
// reset() therefore sets English outright instead of detecting it.
ScopedInterfaceLanguage::~ScopedInterfaceLanguage()
{
    reset();
}

void ScopedInterfaceLanguage::reset()
{
    CBWXResource::deleteInstance();
    x48061_application::CurrentLanguageModel::getInstance().setLanguage (x48061_application::CurrentLanguageModel::english);
    WindowStateReset::resetFonts();
}

ModalDialogDriver::ModalDialogDriver (Action actionToRun)
    : action (std::move (actionToRun))
{
    startTimer (pollIntervalMs);
}

ModalDialogDriver::~ModalDialogDriver()
{
    stopTimer();
}

// Works in two phases: it polls until a modal window shows and runs the action once, then watches
// that window until it closes or time runs out.
void ModalDialogDriver::timerCallback()
{
    if (! acted)
    {
        auto* window = dynamic_cast<juce::ResizableWindow*> (juce::Component::getCurrentlyModalComponent());

        if (window == nullptr || ! window->isShowing())
            return;

        // Set before the action runs, since an action that opens a message loop of its own lets
        // this timer fire again and would otherwise be repeated.
        acted = true;
        actedAt = juce::Time::getMillisecondCounter();
        dialog = window;
        action (*window);
        return;
    }

    // The pointer turns null when the dialog is deleted. The argument false also counts a dialog
    // that has another modal one on top of it.
    if (dialog == nullptr || ! dialog->isCurrentlyModal (false))
    {
        stopTimer();
        return;
    }

    // Unsigned subtraction stays right when the counter wraps: from 4294967000 to 500 gives 796
    // ms.
    if (juce::Time::getMillisecondCounter() - actedAt > patienceMs)
    {
        ADD_FAILURE() << "the dialog stayed open";
        stopTimer();
        dialog->exitModalState (-1);
    }
}

// Returns whether the key was used; a component without a window fails the test and gives false.
bool pressKey (juce::Component& componentInWindow, const juce::KeyPress& key)
{
    auto* peer = componentInWindow.getPeer();

    if (peer == nullptr)
    {
        ADD_FAILURE() << "the component is not in a window";
        return false;
    }

    return peer->handleKeyPress (key);
}

void sendMouseEvent (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers)
{
    auto* peer = component.getPeer();

    if (peer == nullptr)
    {
        ADD_FAILURE() << "the component is not in a window";
        return;
    }

    // JUCE takes the keys held from the modifier state, as the window system
    // keeps it, and the buttons from the event.
    juce::ModifierKeys::currentModifiers = modifiers;
    // The peer expects coordinates relative to its own top-level component, not to the target.
    const auto inPeer = peer->getComponent().getLocalPoint (&component, position).toFloat();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer, modifiers,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

// Sends a move, a press and a release at one point; the move comes first so that the component is
// already under the mouse when the button goes down. The held keys are cleared at the end, or a
// Ctrl would carry over into the next event.
void click (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers)
{
    sendMouseEvent (component, position, modifiers);
    sendMouseEvent (component, position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
    sendMouseEvent (component, position, modifiers);
    juce::ModifierKeys::currentModifiers = {};
}

void writeSnapshot (juce::Component& component, const juce::String& name)
{
    writeSnapshot (juce::Array<juce::Component*> { &component }, name);
}

void writeSnapshot (const juce::Array<juce::Component*>& windows, const juce::String& name)
{
    const auto folderName = juce::SystemStats::getEnvironmentVariable ("PATCHBOOK_SNAPSHOT_DIR", {});

    if (folderName.isEmpty() || windows.isEmpty())
        return;

    // The picture spans the union of all window bounds, and each window is drawn relative to its
    // corner: with windows at x = 100 and x = 400, the second lands at 300.
    auto area = windows.getFirst()->getScreenBounds();

    for (auto* window : windows)
        area = area.getUnion (window->getScreenBounds());

    juce::Image picture (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);

    {
        // The block ends the drawing before the image is encoded.
        juce::Graphics g (picture);

        for (auto* window : windows)
            g.drawImageAt (window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f),
                           window->getScreenX() - area.getX(), window->getScreenY() - area.getY());
    }

    const juce::File folder (folderName);
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    // FileOutputStream appends to an existing file, so an older picture has to go first.
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    EXPECT_TRUE (stream.openedOk() && png.writeImageToStream (picture, stream)) << file.getFullPathName();
}
} // namespace test
