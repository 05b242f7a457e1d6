// Draws every picture of the application (window icon, header, About box and
// tuning page) into PNG files of the folder named on the command line; with
// --desktop-icons, the icon at the sizes of the desktop's icon theme instead. The
// build runs it and embeds the files; nothing but this tool and the DejaVu
// faces decides what they look like, so every build embeds the same pictures.

#include "BrandPainter.h"
#include "ImageStyle.h"
#include "KeyboardPainter.h"
#include "PanelPainter.h"

#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

namespace
{
using Painter = std::function<void (juce::Graphics&, juce::Rectangle<float>)>;

struct Picture
{
    juce::String fileName;
    int width;
    int height;
    Painter paint;
};

// The tuning editor's keyboard, relative to the editor picture, and its size.
constexpr float editorKeyboardTop = 163.0f;
constexpr float keyboardWidth = 450.0f;
constexpr float keyboardHeight = 186.0f;
constexpr float keyCorner = 4.0f;

// The selector and key pictures are 42 x 16.
const juce::Rectangle<float> smallOctave { 0.0f, 0.0f, 42.0f, 16.0f };
constexpr int topOctaveHighestKey = 7; // notes 120 to 127 end on G

void paintIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto tile = area.reduced (area.getWidth() * 0.06f);
    juce::Path outline;
    outline.addRoundedRectangle (tile, tile.getWidth() * 0.2f);
    // The shadow keeps its proportions at every size (8 pixels at 256).
    const auto shadowScale = area.getWidth() / 256.0f;
    juce::DropShadow (juce::Colours::black.withAlpha (0.5f), juce::jmax (1, juce::roundToInt (8.0f * shadowScale)),
                      { 0, juce::roundToInt (3.0f * shadowScale) }).drawForPath (g, outline);

    PanelPainter::fillPlate (g, tile, tile.getWidth() * 0.2f, ImageStyle::panelTop, ImageStyle::panelBottom);
    BrandPainter::drawMark (g, tile.reduced (tile.getWidth() * 0.2f));
}

void paintLogo (juce::Graphics& g, juce::Rectangle<float> area)
{
    // The header draws the logo into 220 x 48 pixels, slightly narrower than
    // its 504 x 104 proportions: the drawing is widened by the same factor so
    // that the lettering keeps its shape on screen.
    const auto widening = (48.0f / 104.0f) / (220.0f / 504.0f);
    g.addTransform (juce::AffineTransform::scale (widening, 1.0f));
    const auto plate = juce::Rectangle<float> (area.getWidth() / widening, area.getHeight()).reduced (2.0f);

    PanelPainter::fillPlate (g, plate, 14.0f, ImageStyle::panelTop, ImageStyle::panelBottom);
    PanelPainter::fillWell (g, plate.reduced (8.0f), 9.0f);

    const auto inner = plate.reduced (18.0f, 16.0f);
    BrandPainter::drawMark (g, inner.withWidth (inner.getHeight()));
    BrandPainter::drawName (g, inner.withTrimmedLeft (inner.getHeight() + 18.0f), juce::Justification::centredLeft);
}

void paintDisplayPanel (juce::Graphics& g, juce::Rectangle<float> area)
{
    // The header puts a black screen behind this bezel at (44, 8, 424, 84) of
    // the picture; the bezel leaves it open and lays tinted glass over it.
    const juce::Rectangle<float> screen { 44.0f, 8.0f, 424.0f, 84.0f };
    const auto bezel = area.reduced (1.0f);

    juce::Path frame;
    frame.addRoundedRectangle (bezel, 12.0f);
    frame.addRoundedRectangle (screen, 6.0f);
    frame.setUsingNonZeroWinding (false);

    g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::panelTop, bezel.getY(), ImageStyle::panelBottom, bezel.getBottom()));
    g.fillPath (frame);

    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (frame);
        PanelPainter::brush (g, bezel, 528, 0.05f);
    }

    g.setColour (ImageStyle::panelEdge);
    g.drawRoundedRectangle (bezel.reduced (0.5f), 12.0f, 1.0f);
    g.setColour (ImageStyle::panelHighlight);
    g.drawRoundedRectangle (bezel.reduced (2.0f), 10.5f, 1.0f);

    // The glass: a cool tint, a shadow under the bezel's upper edge and a
    // faint reflection across the top.
    juce::Path glass;
    glass.addRoundedRectangle (screen, 6.0f);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0x5a123a44), screen.getY(), juce::Colour (0x40081d24), screen.getBottom()));
    g.fillPath (glass);

    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (glass);
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.7f), screen.getY(),
                                                          juce::Colours::transparentBlack, screen.getY() + 10.0f));
        g.fillRect (screen);

        juce::Path reflection;
        reflection.startNewSubPath (screen.getX(), screen.getY());
        reflection.lineTo (screen.getX() + screen.getWidth() * 0.62f, screen.getY());
        reflection.lineTo (screen.getX() + screen.getWidth() * 0.48f, screen.getY() + screen.getHeight() * 0.42f);
        reflection.lineTo (screen.getX(), screen.getY() + screen.getHeight() * 0.42f);
        reflection.closeSubPath();
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillPath (reflection);
    }

    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (screen, 6.0f, 2.0f);

    PanelPainter::screw (g, { 22.0f, area.getCentreY() }, 7.0f, 0.4f);
    PanelPainter::screw (g, { area.getRight() - 30.0f, area.getCentreY() }, 7.0f, 1.1f);
}

void paintHeaderButton (juce::Graphics& g, juce::Rectangle<float> area, bool pressed)
{
    const auto body = area.reduced (2.0f);
    juce::Path outline;
    outline.addRoundedRectangle (body, 10.0f);

    if (! pressed)
        juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 4, { 0, 2 }).drawForPath (g, outline);

    const auto top = pressed ? juce::Colour (0xff1e1f23) : juce::Colour (0xff5a5d64);
    const auto bottom = pressed ? juce::Colour (0xff33353a) : juce::Colour (0xff2a2c31);
    PanelPainter::fillPlate (g, body, 10.0f, top, bottom);

    if (pressed)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (outline);
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.75f), body.getY(),
                                                          juce::Colours::transparentBlack, body.getY() + 12.0f));
        g.fillRect (body);

        // The lit edge of an engaged key.
        const auto glow = body.withTop (body.getBottom() - 7.0f).reduced (14.0f, 2.0f);
        juce::DropShadow (ImageStyle::accent, 6, {}).drawForRectangle (g, glow.toNearestInt());
        g.setColour (ImageStyle::accentLight);
        g.fillRoundedRectangle (glow.withSizeKeepingCentre (glow.getWidth(), 2.5f), 1.25f);
    }
}

void paintSplash (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Dark panel above, a light strip below for the version and the rights
    // notice, which the About box writes in black at y 368.
    const auto strip = area.removeFromBottom (48.0f);
    const auto panel = area;

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff2f3136), panel.getY(), juce::Colour (0xff121316), panel.getBottom()));
    g.fillRect (panel);
    PanelPainter::brush (g, panel, 600, 0.045f);

    g.setGradientFill (juce::ColourGradient (ImageStyle::accent.withAlpha (0.22f), panel.getRight() - 90.0f, panel.getY() + 40.0f,
                                             ImageStyle::accent.withAlpha (0.0f), panel.getRight() - 90.0f, panel.getY() + 330.0f, true));
    g.fillRect (panel);

    BrandPainter::drawMark (g, { 52.0f, 62.0f, 104.0f, 104.0f });
    BrandPainter::drawName (g, { 182.0f, 60.0f, 370.0f, 108.0f }, juce::Justification::centredLeft);

    PanelPainter::engrave (g, "Program and microtuning librarian for the VELM tessarine",
                           ImageStyle::face ("Book", 15.0f), { 184.0f, 178.0f, 380.0f, 20.0f },
                           juce::Justification::centredLeft, ImageStyle::engraving);

    // Three octaves of keys with a chord sounding.
    const juce::Rectangle<float> bed { 40.0f, 226.0f, 520.0f, 104.0f };
    PanelPainter::fillWell (g, bed, 6.0f);
    const auto keys = bed.reduced (12.0f, 0.0f).withTrimmedTop (12.0f).withTrimmedBottom (10.0f);
    g.setColour (juce::Colour (0xff7a1010));
    g.fillRect (keys.withHeight (3.0f).translated (0.0f, -4.0f));

    const auto octaveWidth = keys.getWidth() / 3.0f;

    for (int octave = 0; octave < 3; ++octave)
    {
        const KeyboardLayout layout ({ keys.getX() + octaveWidth * (float) octave, keys.getY(), octaveWidth, keys.getHeight() }, 11, false);
        KeyboardPainter::drawKeys (g, layout, 3.0f);

        if (octave == 1)
            for (const auto pitchClass : { 0, 4, 7 })
                KeyboardPainter::drawLitKey (g, layout, pitchClass, 3.0f);
    }

    g.setGradientFill (juce::ColourGradient::vertical (ImageStyle::paper, strip.getY(), juce::Colours::white, strip.getBottom()));
    g.fillRect (strip);
    g.setGradientFill (juce::ColourGradient::horizontal (ImageStyle::accentDeep, strip.getX(), ImageStyle::accentLight, strip.getRight()));
    g.fillRect (strip.withHeight (3.0f));
}

void paintTuningPaneBackground (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Tall enough for the tallest main window; the light falls on the upper
    // part, below it the panel stays even.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff2a2c31), 0.0f, juce::Colour (0xff17181b), 450.0f));
    g.fillRect (area);
    PanelPainter::brush (g, area, 940, 0.035f);

    // The strip right of the tuning editor carries the page's name, cut into
    // the metal and read from bottom to top.
    constexpr float stripCentre = 815.0f;
    PanelPainter::screw (g, { stripCentre, 22.0f }, 6.0f, 0.3f);
    PanelPainter::screw (g, { stripCentre, 392.0f }, 6.0f, 1.2f);

    juce::Graphics::ScopedSaveState state (g);
    g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, stripCentre, 207.0f));
    PanelPainter::engrave (g, "MICROTUNING", ImageStyle::face ("Bold", 13.0f).withExtraKerningFactor (0.35f),
                           juce::Rectangle<float> (300.0f, 20.0f).withCentre ({ stripCentre, 207.0f }),
                           juce::Justification::centred, ImageStyle::engraving);
}

void engraveSection (juce::Graphics& g, const juce::String& label, float x, float right, float y)
{
    const auto font = ImageStyle::face ("Bold", 11.0f).withExtraKerningFactor (0.18f);
    const auto width = font.getStringWidthFloat (label) + 2.0f;
    PanelPainter::engrave (g, label, font, { x, y - 8.0f, width, 16.0f }, juce::Justification::centredLeft, ImageStyle::engraving);
    PanelPainter::engraveRule (g, x + width + 8.0f, right, y);
}

void paintTuningEditorBackground (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Relative to this picture: the slot buttons lie at y 40 and 104 across
    // the whole width, the command buttons at x 466, y 163 to 349, and the
    // keyboard at (0, 163, 450, 186) under the note and cent controls.
    engraveSection (g, "USER SCALE", 0.0f, area.getRight(), 28.0f);
    engraveSection (g, "USER OCTAVE", 0.0f, area.getRight(), 92.0f);
    engraveSection (g, "KEYBOARD", 0.0f, keyboardWidth, 151.0f);
    engraveSection (g, "SYNTH", 466.0f, area.getRight(), 151.0f);
    engraveSection (g, "EDIT", 466.0f, area.getRight(), 274.0f);

    const juce::Rectangle<float> keys { 0.0f, editorKeyboardTop, keyboardWidth, keyboardHeight };
    g.setColour (juce::Colour (0xff7a1010));
    g.fillRect (keys.withHeight (3.0f).translated (0.0f, -3.0f));
    KeyboardPainter::drawKeys (g, KeyboardLayout (keys, 11, false), keyCorner);
}

void paintOctaveKeys (juce::Graphics& g, int highestKey)
{
    KeyboardPainter::drawSelectorKeys (g, KeyboardLayout (smallOctave, highestKey, true));
}

void paintSmallLitKey (juce::Graphics& g, int pitchClass, int highestKey)
{
    KeyboardPainter::drawLitKey (g, KeyboardLayout (smallOctave, highestKey, true), pitchClass, 0.0f);
}

void paintPitchClassLit (juce::Graphics& g, int pitchClass)
{
    KeyboardPainter::drawLitKey (g, KeyboardLayout ({ 0.0f, 0.0f, keyboardWidth, keyboardHeight }, 11, false), pitchClass, keyCorner);
}

std::vector<Picture> makePictures()
{
    std::vector<Picture> pictures {
        { "Logo.png", 504, 104, paintLogo },
        { "DisplayPanel.png", 528, 104, paintDisplayPanel },
        { "HeaderButton.png", 160, 48, [] (auto& g, auto area) { paintHeaderButton (g, area, false); } },
        { "HeaderButtonPressed.png", 160, 48, [] (auto& g, auto area) { paintHeaderButton (g, area, true); } },
        { "Splash.png", 600, 400, paintSplash },
        { "TuningPaneBackground.png", 940, 1400, paintTuningPaneBackground },
        { "TuningEditorBackground.png", 545, 349, paintTuningEditorBackground },
        { "OctaveKeys.png", 42, 16, [] (auto& g, auto) { paintOctaveKeys (g, 11); } },
        { "TopOctaveKeys.png", 42, 16, [] (auto& g, auto) { paintOctaveKeys (g, topOctaveHighestKey); } },
        // Idle indicators show nothing: twelve of them lie on top of each
        // other, and only a sounding key may cover the picture below.
        { "KeyIdle.png", 42, 16, [] (auto&, auto) {} },
        { "KeyLitTopNote.png", 42, 16, [] (auto& g, auto) { paintSmallLitKey (g, topOctaveHighestKey, topOctaveHighestKey); } },
        { "PitchClassIdle.png", 450, 186, [] (auto&, auto) {} },
    };

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        pictures.push_back ({ "KeyLit" + juce::String (pitchClass) + ".png", 42, 16,
                              [pitchClass] (auto& g, auto) { paintSmallLitKey (g, pitchClass, 11); } });
        pictures.push_back ({ "PitchClassLit" + juce::String (pitchClass) + ".png", 450, 186,
                              [pitchClass] (auto& g, auto) { paintPitchClassLit (g, pitchClass); } });
    }

    return pictures;
}

/** The application's icon at the sizes of the desktop's icon theme, as
    SIZExSIZE/apps/tessarine-patchbook.png. */
std::vector<Picture> makeDesktopIcons()
{
    std::vector<Picture> icons;

    for (const auto size : { 16, 22, 24, 32, 48, 64, 128, 256, 512 })
        icons.push_back ({ juce::String (size) + "x" + juce::String (size) + "/apps/tessarine-patchbook.png", size, size, paintIcon });

    return icons;
}

bool write (const Picture& picture, const juce::File& folder)
{
    juce::Image image (juce::Image::ARGB, picture.width, picture.height, true);

    {
        juce::Graphics g (image);
        picture.paint (g, image.getBounds().toFloat());
    }

    const auto file = folder.getChildFile (picture.fileName);
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream stream (file);

    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}
} // namespace

int main (int argc, char** argv)
{
    const auto desktopIcons = argc == 3 && std::strcmp (argv[1], "--desktop-icons") == 0;

    if (argc != 2 && ! desktopIcons)
    {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER" << std::endl
                  << "       " << argv[0] << " --desktop-icons OUTPUT-FOLDER" << std::endl;
        return 2;
    }

    // JUCE's font and glyph caches are released when this goes.
    const juce::ScopedJuceInitialiser_GUI juce;
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[argc - 1]));

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << std::endl;
        return 1;
    }

    for (const auto& picture : desktopIcons ? makeDesktopIcons() : makePictures())
    {
        if (! write (picture, folder))
        {
            std::cerr << "cannot write " << folder.getChildFile (picture.fileName).getFullPathName() << std::endl;
            return 1;
        }
    }

    return 0;
}
