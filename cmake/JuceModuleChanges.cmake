# The JUCE modules are compiled from a copy in the build folder that carries
# four changes to the Linux window system of JUCE 7.0.5:
#
# 1. A window's repaint timer stops once nothing waits to be drawn. JUCE runs
#    it at the display's refresh rate (100 Hz where the display names none) for
#    the whole life of every window, so an idle window kept using processor
#    time. It starts again with the next repaint request.
# 2. Before the message loop sleeps, it hands on X events that wait in Xlib's
#    own queue. A call that reads from the X connection outside the loop's X
#    handler (a round trip, or the window's check for finished shared-memory
#    paints) moves events into that queue, and the loop's poll on the
#    connection cannot see them: a key press or a close request would wait for
#    the next byte from the X server.
#
# 3. A window's size limits and position given to the window manager are its
#    client area's, as its bounds are (JUCE took the frame off the limits, and
#    placed a window not yet framed off by its frame).
# 4. A window's title is also set as the UTF-8 _NET_WM_NAME that window lists
#    and task bars read, and the application can name the window a dialog
#    belongs to (WM_TRANSIENT_FOR), which JUCE has no call for.
#
# And one change to its components: a component's colour is stored under a
# property name that JUCE 7.0.5 looks up in its string pool at every colour
# set or read, which made up a sixth of the work of building and first
# drawing the main window. The name is now looked up once per colour id.
#
# Each change names the text it replaces; a JUCE whose text differs stops the
# configuration with a message instead of building something untested.

set(PATCHBOOK_JUCE_MODULES_DIR "${CMAKE_BINARY_DIR}/juce-modules")

# Replaces a piece of text that a file of the copy holds exactly once.
function(patchbook_change_juce_text variable file before after)
    string(FIND "${${variable}}" "${before}" first)
    string(FIND "${${variable}}" "${before}" last REVERSE)

    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "JUCE ${JUCE_VERSION}: ${file} does not hold, once, the text this build changes:\n${before}")
    endif()

    string(REPLACE "${before}" "${after}" changed "${${variable}}")
    set(${variable} "${changed}" PARENT_SCOPE)
endfunction()

# Writes a changed file of the copy only when its text differs, so that a new
# configuration does not compile the module again.
function(patchbook_write_juce_file file text)
    set(destination "${PATCHBOOK_JUCE_MODULES_DIR}/${file}")
    file(WRITE "${destination}.new" "${text}")
    file(COPY_FILE "${destination}.new" "${destination}" ONLY_IF_DIFFERENT)
    file(REMOVE "${destination}.new")
endfunction()

set(changed_files
    juce_events/native/juce_linux_Messaging.cpp
    juce_gui_basics/components/juce_Component.cpp
    juce_gui_basics/native/juce_linux_Windowing.cpp
    juce_gui_basics/native/x11/juce_linux_XWindowSystem.cpp)

foreach(module juce_core juce_events juce_data_structures juce_audio_basics juce_audio_devices
               juce_graphics juce_gui_basics juce_gui_extra)
    set(excluded)
    foreach(file IN LISTS changed_files)
        if(file MATCHES "^${module}/")
            string(REGEX REPLACE "^.*/" "" name "${file}")
            list(APPEND excluded PATTERN "${name}" EXCLUDE)
        endif()
    endforeach()
    file(COPY "${JUCE_MODULES_DIR}/${module}" DESTINATION "${PATCHBOOK_JUCE_MODULES_DIR}" ${excluded})
endforeach()

# The message loop asks the window system, before it sleeps, for a connection
# whose events wait in a queue of the window system's own.
file(READ "${JUCE_MODULES_DIR}/juce_events/native/juce_linux_Messaging.cpp" messaging)
patchbook_change_juce_text(messaging juce_linux_Messaging.cpp
"// this function expects that it will NEVER be called simultaneously for two concurrent threads
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages)
{"
"// Set by the window system while it is open: the connection whose events wait
// in the window system's own queue, or -1.
int (*linuxEventLoopFdWithQueuedEvents)() = nullptr;

// this function expects that it will NEVER be called simultaneously for two concurrent threads
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages)
{")
patchbook_change_juce_text(messaging juce_linux_Messaging.cpp
"            if (runLoop->dispatchPendingEvents())
                break;
"
"            if (runLoop->dispatchPendingEvents())
                break;

            if (linuxEventLoopFdWithQueuedEvents != nullptr)
            {
                if (const auto fd = linuxEventLoopFdWithQueuedEvents(); fd >= 0)
                {
                    runLoop->dispatchEvent (fd);
                    break;
                }
            }
")
patchbook_write_juce_file(juce_events/native/juce_linux_Messaging.cpp "${messaging}")

file(READ "${JUCE_MODULES_DIR}/juce_gui_basics/native/x11/juce_linux_XWindowSystem.cpp" windowSystem)
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"void XWindowSystem::setBounds (::Window windowH, Rectangle<int> newBounds, bool isFullScreen) const
{"
"extern int (*linuxEventLoopFdWithQueuedEvents)();

static int getXConnectionWithQueuedEvents()
{
    auto* windowSystem = XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

    if (display == nullptr)
        return -1;

    // QueuedAlready only looks into Xlib's queue; it reads nothing from the connection.
    XWindowSystemUtilities::ScopedXLock xLock;
    return X11Symbols::getInstance()->xEventsQueued (display, QueuedAlready) > 0
             ? X11Symbols::getInstance()->xConnectionNumber (display) : -1;
}

void XWindowSystem::setBounds (::Window windowH, Rectangle<int> newBounds, bool isFullScreen) const
{")
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"    // Setup input event handler
"
"    linuxEventLoopFdWithQueuedEvents = getXConnectionWithQueuedEvents;

    // Setup input event handler
")
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"        LinuxEventLoop::unregisterFdCallback (X11Symbols::getInstance()->xConnectionNumber (display));
"
"        linuxEventLoopFdWithQueuedEvents = nullptr;
        LinuxEventLoop::unregisterFdCallback (X11Symbols::getInstance()->xConnectionNumber (display));
")
# A window's title is also its UTF-8 _NET_WM_NAME, the name that task bars
# and window lists of today's desktops read (JUCE sets the older WM_NAME only).
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"        X11Symbols::getInstance()->xSetWMName (display, windowH, &nameProperty);
        X11Symbols::getInstance()->xSetWMIconName (display, windowH, &nameProperty);
"
"        X11Symbols::getInstance()->xSetWMName (display, windowH, &nameProperty);
        X11Symbols::getInstance()->xSetWMIconName (display, windowH, &nameProperty);

        for (const auto* name : { \"_NET_WM_NAME\", \"_NET_WM_ICON_NAME\" })
            xchangeProperty (windowH, XWindowSystemUtilities::Atoms::getCreating (display, name),
                             XWindowSystemUtilities::Atoms::getCreating (display, \"UTF8_STRING\"), 8,
                             title.toRawUTF8(), (int) title.getNumBytesAsUTF8());
")
# A window's size limits are those of its client area, which is what the
# window's bounds and its constrainer measure; JUCE took the frame off them
# once the frame was known, so an 840-pixel window with a 1-pixel frame was
# held to 838.
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"            const auto windowBorder = [&]() -> BorderSize<int>
            {
                if (const auto& frameSize = peer.getFrameSizeIfPresent())
                    return *frameSize;

                return {};
            }();

            const auto factor       = peer.getPlatformScaleFactor();
            const auto leftAndRight = windowBorder.getLeftAndRight();
            const auto topAndBottom = windowBorder.getTopAndBottom();
            hints->min_width  = jmax (1, (int) (factor * c->getMinimumWidth())  - leftAndRight);
            hints->max_width  = jmax (1, (int) (factor * c->getMaximumWidth())  - leftAndRight);
            hints->min_height = jmax (1, (int) (factor * c->getMinimumHeight()) - topAndBottom);
            hints->max_height = jmax (1, (int) (factor * c->getMaximumHeight()) - topAndBottom);"
"            const auto factor = peer.getPlatformScaleFactor();
            hints->min_width  = jmax (1, (int) (factor * c->getMinimumWidth()));
            hints->max_width  = jmax (1, (int) (factor * c->getMaximumWidth()));
            hints->min_height = jmax (1, (int) (factor * c->getMinimumHeight()));
            hints->max_height = jmax (1, (int) (factor * c->getMaximumHeight()));")
# A window's position is its client area's (static gravity): JUCE moved a
# window to its place before the window manager had framed it, so the frame
# went where the client should be and the client landed off by the frame,
# the saved place creeping at every start; later moves subtracted the frame
# by hand. Now the window manager puts the client area itself in its place.
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"            hints->flags  = USSize | USPosition;
            hints->x      = newBounds.getX();
            hints->y      = newBounds.getY();
            hints->width  = newBounds.getWidth();
            hints->height = newBounds.getHeight();
            X11Symbols::getInstance()->xSetWMNormalHints (display, windowH, hints.get());
        }

        const auto nativeWindowBorder = [&]() -> BorderSize<int>
        {
            if (const auto& frameSize = peer->getFrameSizeIfPresent())
                return frameSize->multipliedBy (peer->getPlatformScaleFactor());

            return {};
        }();

        X11Symbols::getInstance()->xMoveResizeWindow (display, windowH,
                                                      newBounds.getX() - nativeWindowBorder.getLeft(),
                                                      newBounds.getY() - nativeWindowBorder.getTop(),"
"            hints->flags  = USSize | USPosition | PWinGravity;
            hints->x      = newBounds.getX();
            hints->y      = newBounds.getY();
            hints->width  = newBounds.getWidth();
            hints->height = newBounds.getHeight();
            hints->win_gravity = StaticGravity;
            X11Symbols::getInstance()->xSetWMNormalHints (display, windowH, hints.get());
        }

        X11Symbols::getInstance()->xMoveResizeWindow (display, windowH,
                                                      newBounds.getX(),
                                                      newBounds.getY(),")
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"            hints->flags = PMinSize | PMaxSize;
        }

        X11Symbols::getInstance()->xSetWMNormalHints (display, windowH, hints.get());"
"            hints->flags = PMinSize | PMaxSize;
        }

        hints->flags |= PWinGravity;
        hints->win_gravity = StaticGravity;
        X11Symbols::getInstance()->xSetWMNormalHints (display, windowH, hints.get());")
# The application names the window a dialog belongs to (WM_TRANSIENT_FOR), so
# that the window manager keeps the dialog above it and gives it the frame of
# a dialog; JUCE has no such call.
patchbook_change_juce_text(windowSystem juce_linux_XWindowSystem.cpp
"void XWindowSystem::setTitle (::Window windowH, const String& title) const
{"
"void linuxSetWindowTransientFor (::Window windowH, ::Window ownerH)
{
    auto* windowSystem = XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

    if (display == nullptr || windowH == 0)
        return;

    XWindowSystemUtilities::ScopedXLock xLock;

    if (ownerH != 0)
        X11Symbols::getInstance()->xChangeProperty (display, windowH, XA_WM_TRANSIENT_FOR, XA_WINDOW, 32, PropModeReplace,
                                                    (const unsigned char*) &ownerH, 1);
    else
        X11Symbols::getInstance()->xDeleteProperty (display, windowH, XA_WM_TRANSIENT_FOR);
}

void XWindowSystem::setTitle (::Window windowH, const String& title) const
{")
patchbook_write_juce_file(juce_gui_basics/native/x11/juce_linux_XWindowSystem.cpp "${windowSystem}")

file(READ "${JUCE_MODULES_DIR}/juce_gui_basics/native/juce_linux_Windowing.cpp" windowing)
patchbook_change_juce_text(windowing juce_linux_Windowing.cpp
"    void repaint (const Rectangle<int>& area) override
    {
        if (repainter != nullptr)
            repainter->repaint (area.getIntersection (bounds.withZeroOrigin()));
    }

    void performAnyPendingRepaintsNow() override
    {
        if (repainter != nullptr)
            repainter->performAnyPendingRepaintsNow();
    }
"
"    void repaint (const Rectangle<int>& area) override
    {
        if (repainter != nullptr)
            repainter->repaint (area.getIntersection (bounds.withZeroOrigin()));

        startVBlankTimerIfStopped();
    }

    void performAnyPendingRepaintsNow() override
    {
        if (repainter != nullptr)
            repainter->performAnyPendingRepaintsNow();

        // A shared-memory paint is finished by the timer.
        startVBlankTimerIfStopped();
    }
")
patchbook_change_juce_text(windowing juce_linux_Windowing.cpp
"        void dispatchDeferredRepaints()
        {
            XWindowSystem::getInstance()->processPendingPaintsForWindow (peer.windowH);

            if (XWindowSystem::getInstance()->getNumPaintsPendingForWindow (peer.windowH) > 0)
                return;

            if (! regionsNeedingRepaint.isEmpty())
                performAnyPendingRepaintsNow();
            else if (Time::getApproximateMillisecondCounter() > lastTimeImageUsed + 3000)
                image = Image();
        }
"
"        // Returns true once nothing is left to do: no paint waits to be made
        // or to finish, and the window's image has been let go.
        bool dispatchDeferredRepaints()
        {
            XWindowSystem::getInstance()->processPendingPaintsForWindow (peer.windowH);

            if (XWindowSystem::getInstance()->getNumPaintsPendingForWindow (peer.windowH) > 0)
                return false;

            if (! regionsNeedingRepaint.isEmpty())
                performAnyPendingRepaintsNow();
            else if (Time::getApproximateMillisecondCounter() > lastTimeImageUsed + 3000)
                image = Image();

            return regionsNeedingRepaint.isEmpty() && image.isNull()
                && XWindowSystem::getInstance()->getNumPaintsPendingForWindow (peer.windowH) == 0;
        }
")
patchbook_change_juce_text(windowing juce_linux_Windowing.cpp
"        if (repainter != nullptr)
            repainter->dispatchDeferredRepaints();
    }
"
"        const auto repaintsDone = repainter == nullptr || repainter->dispatchDeferredRepaints();

        if (repaintsDone && vBlankListeners.isEmpty())
            vBlankManager.stopTimer();
    }

    void startVBlankTimerIfStopped()
    {
        if (! vBlankManager.isTimerRunning())
            updateVBlankTimer();
    }
")
patchbook_write_juce_file(juce_gui_basics/native/juce_linux_Windowing.cpp "${windowing}")

file(READ "${JUCE_MODULES_DIR}/juce_gui_basics/components/juce_Component.cpp" component)
patchbook_change_juce_text(component juce_Component.cpp
"    static Identifier getColourPropertyID (int colourID)
    {
        char buffer[32];"
"    // Each thread keeps the names it has looked up: components are used on
    // the message thread, or under its lock.
    static Identifier getColourPropertyID (int colourID)
    {
        thread_local std::unordered_map<int, Identifier> names;
        auto found = names.find (colourID);

        if (found == names.end())
            found = names.emplace (colourID, makeColourPropertyID (colourID)).first;

        return found->second;
    }

    static Identifier makeColourPropertyID (int colourID)
    {
        char buffer[32];")
patchbook_write_juce_file(juce_gui_basics/components/juce_Component.cpp "${component}")

set(JUCE_MODULES_DIR "${PATCHBOOK_JUCE_MODULES_DIR}")
