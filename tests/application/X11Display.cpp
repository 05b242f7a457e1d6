/*
 * Opens its own connection to the X server and uses it to find the windows of other processes,
 * read their properties and pixels, and send them events. A search walks the window tree down from
 * the root and matches the process id property; the window ids it yields are what the title,
 * bounds, capture and event methods take. Such a window can vanish between two calls, so X errors
 * are ignored and the readers answer with an empty value or 0. Apart from isOpen, the public
 * methods use the connection without testing it, so isOpen must be true before they are called.
 */
#include "X11Display.h"

#include "support/MessageLoop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace test
{
namespace
{
// Gives nothing when the window has gone, the property is missing or it has another type, so
// callers need not tell these cases apart.
std::optional<unsigned long> readCardinal (Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;

    if (XGetWindowProperty (display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining, &data) != Success)
        return std::nullopt;

    std::optional<unsigned long> value;

    // Xlib hands over format 32 items as unsigned long, 8 bytes each on 64-bit Linux, hence this
    // cast and not one to a 32-bit type.
    if (data != nullptr && type == XA_CARDINAL && format == 32 && count == 1)
        value = *reinterpret_cast<unsigned long*> (data);

    // Freed apart from the check above, because Xlib can allocate a buffer for a property that
    // does not match as well.
    if (data != nullptr)
        XFree (data);

    return value;
}

/** Windows of other processes come and go while they are looked at; an
    error about one that has just gone is no failure of the test. */
int ignoreError (Display*, XErrorEvent*)
{
    // Xlib ignores the value. What counts is that the handler returns, as Xlib's default handler
    // prints the error and ends the process.
    return 0;
}
} // namespace

X11Display::X11Display()
    : display (XOpenDisplay (nullptr))
{
    // The handler applies to the whole process, so it covers every other Xlib connection in it
    // too.
    XSetErrorHandler (ignoreError);

    if (display == nullptr)
        return;

    // A desktop's window manager names these before any application starts;
    // a bare test display has none of them, and an application that finds a
    // name missing neither announces nor hears the close button.
    for (const auto* name : { "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING", "WM_CHANGE_STATE",
                              "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_STATE",
                              "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN", "_NET_FRAME_EXTENTS", "_NET_WORKAREA",
                              "_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS" })
        XInternAtom (display, name, False);

    // False above makes the server create a name it lacks. After this call the server has
    // processed them all, so an application started next finds them.
    XSync (display, False);
}

X11Display::~X11Display()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

juce::Array<X11Display::Window> X11Display::findMappedWindows (pid_t pid) const
{
    juce::Array<Window> found;
    // The server lists children from the bottom of the stacking order up, so lower windows come
    // first in the result.
    collectMappedWindows (DefaultRootWindow (display), pid, found);
    return found;
}

// Adds to the list without clearing it, as it calls itself for nested windows. Without a pid, any
// window that carries a process id matches.
void X11Display::collectMappedWindows (Window parentWindow, std::optional<pid_t> pid, juce::Array<Window>& found) const
{
    const auto pidAtom = XInternAtom (display, "_NET_WM_PID", False);

    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;

    // Zero means that the window has gone, and no list of children was allocated.
    if (XQueryTree (display, parentWindow, &root, &parent, &children, &count) == 0)
        return;

    // A window manager puts each application window into a frame of its own,
    // so the application's windows are looked for below the frames as well.
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;

        // IsViewable requires all ancestors to be mapped too, so nothing below a window skipped
        // here could be visible.
        if (XGetWindowAttributes (display, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;

        const auto windowPid = readCardinal (display, children[i], pidAtom);

        // When looking for pid 1234, a frame without a pid is searched, a child with 1234 is added
        // and one with 999 is passed over. Windows that have a pid are not searched further, so an
        // application's inner windows do not appear in the result.
        if (windowPid.has_value() && (! pid.has_value() || *windowPid == (unsigned long) *pid))
            found.add (children[i]);
        else if (! windowPid.has_value())
            collectMappedWindows (children[i], pid, found);
    }

    if (children != nullptr)
        XFree (children);
}

juce::StringArray X11Display::getMappedWindowTitles() const
{
    juce::Array<Window> windows;
    collectMappedWindows (DefaultRootWindow (display), std::nullopt, windows);

    juce::StringArray titles;

    for (const auto window : windows)
        titles.add ("\"" + getTitle (window) + "\" at " + getBounds (window).toString());

    return titles;
}

juce::Image X11Display::captureScreen() const
{
    return capture (DefaultRootWindow (display), getScreenBounds().withZeroOrigin());
}

juce::Image X11Display::captureWindow (Window window) const
{
    // getBounds gives a screen position while capture counts from the window's own corner, so the
    // position has to be dropped.
    return capture (window, getBounds (window).withZeroOrigin());
}

juce::Image X11Display::captureWindowRows (Window window, int step) const
{
    const auto bounds = getBounds (window).withZeroOrigin();

    if (bounds.isEmpty() || step < 1)
        return {};

    // Rounded up so that the last partial step keeps its row: a height of 100 with step 8 gives 13
    // rows, the last read at 96.
    juce::Image rows (juce::Image::RGB, bounds.getWidth(), (bounds.getHeight() + step - 1) / step, false);

    for (int row = 0; row < rows.getHeight(); ++row)
    {
        // Each row is a request of its own, so a window that is repainting can show different
        // moments in one picture.
        const auto line = capture (window, { 0, row * step, bounds.getWidth(), 1 });

        if (! line.isValid())
            return {};

        for (int x = 0; x < bounds.getWidth(); ++x)
            rows.setPixelAt (x, row, line.getPixelAt (x, 0));
    }

    return rows;
}

juce::Image X11Display::capture (Window window, juce::Rectangle<int> area) const
{
    if (area.isEmpty())
        return {};

    // The server refuses an area that is partly off the screen or a window that is not viewable;
    // as the error is ignored, this shows as a null result.
    auto* shot = XGetImage (display, window, area.getX(), area.getY(), (unsigned int) area.getWidth(),
                            (unsigned int) area.getHeight(), AllPlanes, ZPixmap);

    if (shot == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    // The usual 24-bit display keeps a pixel as 0x00rrggbb in 32 bits, which
    // is read row by row; XGetPixel, a call for each pixel, is kept for other
    // formats. (A window-sized picture taken in a polling loop must not cost
    // the machine tens of milliseconds.)
    const auto isPlainRgb = shot->bits_per_pixel == 32 && shot->byte_order == LSBFirst
                            && shot->red_mask == 0xff0000 && shot->green_mask == 0xff00 && shot->blue_mask == 0xff;

    for (int y = 0; y < area.getHeight(); ++y)
    {
        if (isPlainRgb)
        {
            // Rows start bytes_per_line apart, which can be more than the width times four.
            const auto* row = reinterpret_cast<const juce::uint32*> (shot->data + (size_t) y * (size_t) shot->bytes_per_line);

            // The top byte of the pixel carries no alpha, so it is set to opaque: 0x00336699
            // becomes 0xff336699.
            for (int x = 0; x < area.getWidth(); ++x)
                pixels.setPixelColour (x, y, juce::Colour (row[x] | 0xff000000u));
        }
        else
        {
            for (int x = 0; x < area.getWidth(); ++x)
                pixels.setPixelColour (x, y, juce::Colour ((juce::uint32) XGetPixel (shot, x, y) | 0xff000000u));
        }
    }

    // Frees the pixel data along with the structure, so it must follow the last read.
    XDestroyImage (shot);
    return image;
}

X11Display::Window X11Display::readRootWindowProperty (const char* name) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;

    if (XGetWindowProperty (display, DefaultRootWindow (display), XInternAtom (display, name, False), 0, 1, False,
                            XA_WINDOW, &type, &format, &count, &remaining, &data) != Success)
        return 0;

    // A missing property or one of another type leaves the count at 0, which becomes window 0.
    const auto window = data != nullptr && count == 1 ? *reinterpret_cast<::Window*> (data) : 0;

    if (data != nullptr)
        XFree (data);

    return window;
}

X11Display::Window X11Display::getActiveWindow() const
{
    return readRootWindowProperty ("_NET_ACTIVE_WINDOW");
}

bool X11Display::hasWindowManager() const
{
    return readRootWindowProperty ("_NET_SUPPORTING_WM_CHECK") != 0;
}

std::optional<X11Display::Window> X11Display::findMappedWindowTitled (pid_t pid, const juce::String& title) const
{
    // The whole title must match. If several windows do, the first in the order of
    // findMappedWindows is returned.
    for (const auto window : findMappedWindows (pid))
        if (getTitle (window) == title)
            return window;

    return std::nullopt;
}

juce::String X11Display::getTitle (Window window) const
{
    XTextProperty property {};

    if (XGetWMName (display, window, &property) == 0 || property.value == nullptr)
        return {};

    // The length comes from nitems, which counts bytes for 8-bit text.
    const auto title = juce::String::fromUTF8 (reinterpret_cast<const char*> (property.value), (int) property.nitems);
    XFree (property.value);
    return title;
}

juce::String X11Display::getUtf8Title (Window window) const
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const auto utf8 = XInternAtom (display, "UTF8_STRING", False);

    // The length is given in units of 4 bytes, so at most 16384 bytes of the title are read.
    if (XGetWindowProperty (display, window, XInternAtom (display, "_NET_WM_NAME", False), 0, 4096, False, utf8, &type,
                            &format, &count, &remaining, &data) != Success || data == nullptr)
        return {};

    const auto title = type == utf8 && format == 8 ? juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) count)
                                                   : juce::String();
    XFree (data);
    return title;
}

X11Display::Window X11Display::getTransientFor (Window window) const
{
    ::Window owner = 0;
    return XGetTransientForHint (display, window, &owner) != 0 ? owner : 0;
}

juce::Rectangle<int> X11Display::getSizeLimits (Window window) const
{
    XSizeHints hints {};
    long supplied = 0;

    // Both limits have to be set; a window with just one of them counts as having none.
    if (XGetWMNormalHints (display, window, &hints, &supplied) == 0 || (hints.flags & (PMinSize | PMaxSize)) != (PMinSize | PMaxSize))
        return {};

    // Limits of 400 x 300 and 1600 x 1200 give position 400, 300 and size 1200 x 900, so getRight
    // and getBottom are the largest size. Equal limits give a rectangle without area whose
    // position still holds the size.
    return juce::Rectangle<int>::leftTopRightBottom (hints.min_width, hints.min_height, hints.max_width, hints.max_height);
}

juce::Rectangle<int> X11Display::getBounds (Window window) const
{
    XWindowAttributes attributes;

    if (XGetWindowAttributes (display, window, &attributes) == 0)
        return {};

    int x = 0, y = 0;
    ::Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the window's corner is translated to the root window.
    XTranslateCoordinates (display, window, DefaultRootWindow (display), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

juce::Rectangle<int> X11Display::getScreenBounds() const
{
    const auto screen = DefaultScreen (display);
    return { 0, 0, DisplayWidth (display, screen), DisplayHeight (display, screen) };
}

void X11Display::sendCloseRequest (Window window) const
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) XInternAtom (display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;

    // With an empty event mask the event goes to the client that created the window, which decides
    // itself whether to close.
    XSendEvent (display, window, False, NoEventMask, &event);
    XFlush (display);
}

void X11Display::pressControlKey (Window window, char key, const std::function<bool()>& handled) const
{
    XSetInputFocus (display, window, RevertToParent, CurrentTime);
    // Ensures that the focus change is processed before the keys are made, since they go to
    // whichever window has the focus.
    XSync (display, False);

    const auto control = XKeysymToKeycode (display, XK_Control_L);
    // Keysyms of Latin-1 characters equal their character codes, so 's' can be used directly.
    // Shift is not pressed, so a capital letter gives the same key as the small one.
    const auto letter = XKeysymToKeycode (display, (KeySym) key);

    XTestFakeKeyEvent (display, control, True, CurrentTime);
    XTestFakeKeyEvent (display, letter, True, CurrentTime);
    XTestFakeKeyEvent (display, letter, False, CurrentTime);
    XFlush (display);

    // The outcome is not passed on: Ctrl is released either way, and a caller has to check for
    // itself whether the key took effect.
    runMessageLoopUntil (handled, 20000);

    // The server would otherwise keep Ctrl down, and later key presses would arrive as shortcuts.
    XTestFakeKeyEvent (display, control, False, CurrentTime);
    XFlush (display);
}
} // namespace test
