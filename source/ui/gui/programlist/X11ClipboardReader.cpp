#include "ui/gui/programlist/X11ClipboardReader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>
#include <poll.h>

namespace juce
{
// The window with which the UI library owns the selections it sets.
extern ::Window juce_messageWindowHandle;
} // namespace juce

namespace x48061_ui
{
namespace
{
/** A display connection, with a window to receive the selection on. */
class OwnConnection
{
public:
    OwnConnection() : display (XOpenDisplay (nullptr))
    {
        if (display != nullptr)
            window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    }

    ~OwnConnection()
    {
        if (display == nullptr)
            return;

        XDestroyWindow (display, window);
        XCloseDisplay (display);
    }

    Display* const display;
    ::Window window = 0;

    JUCE_DECLARE_NON_COPYABLE (OwnConnection)
};

/** Waits for the owner's answer to a conversion; false when none came in time. */
bool awaitSelectionNotify (Display* display, ::Window window, XEvent& answer)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) X11ClipboardReader::answerTimeoutMilliseconds;

    for (;;)
    {
        while (XPending (display) > 0)
        {
            XNextEvent (display, &answer);

            if (answer.type == SelectionNotify && answer.xselection.requestor == window)
                return true;
        }

        const auto left = (juce::int32) (deadline - juce::Time::getMillisecondCounter());

        if (left <= 0)
            return false;

        pollfd connection { ConnectionNumber (display), POLLIN, 0 };
        ::poll (&connection, 1, left);
    }
}

/** The selection converted to the target, as the owner put it on the
    window's property; nothing when it did not or the text is too long. */
std::optional<juce::String> convert (OwnConnection& connection, Atom selection, Atom target, int maxBytes)
{
    auto* display = connection.display;
    const auto property = XInternAtom (display, "PATCHBOOK_CLIPBOARD", False);
    XConvertSelection (display, selection, target, property, connection.window, CurrentTime);
    XFlush (display);

    XEvent answer {};

    if (! awaitSelectionNotify (display, connection.window, answer) || answer.xselection.property == None)
        return std::nullopt;

    Atom type = None;
    int format = 0;
    unsigned long items = 0, bytesAfter = 0;
    unsigned char* data = nullptr;

    // One byte more than allowed tells a text that is too long.
    if (XGetWindowProperty (display, connection.window, property, 0, (maxBytes + 4) / 4, True, AnyPropertyType, &type, &format,
                            &items, &bytesAfter, &data)
        != Success)
        return std::nullopt;

    std::optional<juce::String> text;

    if (type == target && format == 8 && bytesAfter == 0 && items <= (unsigned long) maxBytes)
    {
        text = juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) items);
    }

    if (data != nullptr)
        XFree (data);

    return text;
}
} // namespace

std::optional<juce::String> X11ClipboardReader::read (int maxBytes)
{
    OwnConnection connection;

    if (connection.display == nullptr)
        return std::nullopt;

    const auto clipboard = XInternAtom (connection.display, "CLIPBOARD", False);
    const auto owner = XGetSelectionOwner (connection.display, clipboard);

    if (owner == None)
        return std::nullopt;

    // This process could not answer while it waits here; its own text is at
    // hand, and with the clipboard owned the UI library reads nothing else.
    if (owner == juce::juce_messageWindowHandle)
        return juce::SystemClipboard::getTextFromClipboard();

    // A program's text is plain ASCII, which every owner gives as UTF-8.
    return convert (connection, clipboard, XInternAtom (connection.display, "UTF8_STRING", False), maxBytes);
}
} // namespace x48061_ui
