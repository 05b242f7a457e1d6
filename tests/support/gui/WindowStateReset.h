#pragma once

namespace test
{
/** The window side's part of SharedStateReset: menus left open, its
    singletons (the window managers, the menu, the named fonts and the look
    and feel), the font state that the UI library keeps, and the held keys. Linked only into the
    test executables that have the window side, where it adds itself to
    every reset. */
class WindowStateReset
{
public:
    static void reset();

    /** The faces chosen for a language: the look and feel's family and faces,
        the UI library's default sans-serif name and its cache of faces, and
        the named fonts. */
    static void resetFonts();

private:
    WindowStateReset() = delete;
};
} // namespace test
