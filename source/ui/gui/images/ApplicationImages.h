#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui
{
/** The application's pictures, drawn at build time and embedded in the
    program. Each is decoded once through the image cache, so every component
    that shows a picture shares one copy. */
class ApplicationImages
{
public:
    /** Decodes the pictures the main window shows as it opens (the header's)
        into the image cache, where the main window finds them.
        Safe on any thread: start-up runs it while the desktop is set up. */
    static void decodeMainWindowPictures();

    /** The header: the product logo (504 x 104), the bezel of the program
        display (528 x 104, open where the display's screen shows) and the big
        buttons (160 x 48). */
    static juce::Image getLogo();
    static juce::Image getDisplayPanel();
    static juce::Image getHeaderButton();
    static juce::Image getHeaderButtonPressed();

    /** The About box's picture, 600 x 400, light along the bottom edge where
        the version and the rights notice are written. */
    static juce::Image getSplash();

    /** The tuning page: the pane's background (940 wide, tall enough for the
        tallest window) and the editor's picture (545 x 349) with the large
        octave of keys at (0, 163, 450, 186). */
    static juce::Image getTuningPaneBackground();
    static juce::Image getTuningEditorBackground();

    /** The octave selectors (42 x 16): the octave picture of octaves 0 to 9
        and the one of the top octave, notes 120 to 127. */
    static juce::Image getOctaveKeys();
    static juce::Image getTopOctaveKeys();

    /** The key indicators (42 x 16): nothing while the key is silent, the lit
        key of a pitch class (0 to 11), and the lit top note 127. */
    static juce::Image getKeyIdle();
    static juce::Image getKeyLit (int pitchClass);
    static juce::Image getKeyLitTopNote();

    /** The pitch-class indicators (450 x 186): nothing while silent, or the
        lit key of a pitch class (0 to 11) over the editor's keyboard. */
    static juce::Image getPitchClassIdle();
    static juce::Image getPitchClassLit (int pitchClass);
};
} // namespace ui
