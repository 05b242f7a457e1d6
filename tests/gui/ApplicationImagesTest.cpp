#include "ui/gui/images/ApplicationImages.h"
#include "ui/gui/images/ImageTextButton.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace
{
using ui::ApplicationImages;

/** The note and cent controls of the tuning editor lie centred on these x
    positions of its keyboard picture (a 38-pixel control at x = 127, 152 ...
    less the keyboard's left edge at 113, plus half the control). */
constexpr int controlCentres[12] = { 33, 58, 97, 136, 161, 225, 250, 289, 321, 353, 392, 417 };
constexpr bool blackKey[12] = { false, true, false, true, false, false, true, false, true, false, true, false };

float alphaAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getFloatAlpha();
}

bool isTransparent (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

/** The horizontal extent of the pixels that are at least half opaque. */
juce::Range<int> opaqueColumns (const juce::Image& image)
{
    int first = image.getWidth(), last = -1;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (alphaAt (image, x, y) >= 0.5f)
                first = juce::jmin (first, x), last = juce::jmax (last, x);

    return { first, last + 1 };
}

TEST (ApplicationImagesTest, EveryPictureHasItsSize)
{
    const std::pair<std::function<juce::Image()>, juce::Rectangle<int>> pictures[] = {
        { ApplicationImages::getLogo, { 504, 104 } },
        { ApplicationImages::getDisplayPanel, { 528, 104 } },
        { ApplicationImages::getHeaderButton, { 160, 48 } },
        { ApplicationImages::getHeaderButtonPressed, { 160, 48 } },
        { ApplicationImages::getSplash, { 600, 400 } },
        { ApplicationImages::getTuningEditorBackground, { 545, 349 } },
        { ApplicationImages::getOctaveKeys, { 42, 16 } },
        { ApplicationImages::getTopOctaveKeys, { 42, 16 } },
        { ApplicationImages::getKeyIdle, { 42, 16 } },
        { ApplicationImages::getKeyLitTopNote, { 42, 16 } },
        { ApplicationImages::getPitchClassIdle, { 450, 186 } },
    };

    for (const auto& [load, size] : pictures)
        EXPECT_EQ (load().getBounds(), size);

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        EXPECT_EQ (ApplicationImages::getKeyLit (pitchClass).getBounds(), juce::Rectangle<int> (42, 16));
        EXPECT_EQ (ApplicationImages::getPitchClassLit (pitchClass).getBounds(), juce::Rectangle<int> (450, 186));
    }

    const auto pane = ApplicationImages::getTuningPaneBackground();
    EXPECT_EQ (pane.getWidth(), 940);
    EXPECT_GE (pane.getHeight(), 1400) << "covers the tuning page of the tallest window";
}

TEST (ApplicationImagesTest, IdleIndicatorsLeaveThePictureBelowThemVisible)
{
    // Twelve indicators lie on top of each other.
    EXPECT_TRUE (isTransparent (ApplicationImages::getKeyIdle()));
    EXPECT_TRUE (isTransparent (ApplicationImages::getPitchClassIdle()));
}

TEST (ApplicationImagesTest, ALitPitchClassLightsTheKeyUnderItsControls)
{
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        SCOPED_TRACE (pitchClass);
        const auto lit = ApplicationImages::getPitchClassLit (pitchClass);
        const auto centre = controlCentres[pitchClass];

        // The note control of a black key stands at y 240 - 163, of a white key at 320 - 163.
        const auto controlY = blackKey[pitchClass] ? 77 + 9 : 157 + 9;
        EXPECT_GE (alphaAt (lit, centre, controlY), 0.5f);

        // The neighbouring keys' controls stay unlit.
        for (const auto other : { pitchClass - 1, pitchClass + 1 })
        {
            if (other >= 0 && other < 12 && blackKey[other] == blackKey[pitchClass])
            {
                EXPECT_LT (alphaAt (lit, controlCentres[other], controlY), 0.5f) << other;
            }
        }
    }
}

TEST (ApplicationImagesTest, SmallLitKeysStayWithinTheirKey)
{
    // 42 pixels hold seven white keys of six pixels.
    for (const auto& [pitchClass, white] : { std::pair (0, 0), std::pair (4, 2), std::pair (11, 6) })
    {
        const auto columns = opaqueColumns (ApplicationImages::getKeyLit (pitchClass));
        EXPECT_GE (columns.getStart(), white * 6) << pitchClass;
        EXPECT_LE (columns.getEnd(), white * 6 + 6) << pitchClass;
        EXPECT_GE (columns.getLength(), 4) << pitchClass;
    }

    const auto sharp = opaqueColumns (ApplicationImages::getKeyLit (1));
    EXPECT_TRUE (sharp.contains (6)) << "C# straddles the line between C and D";
    EXPECT_LE (sharp.getLength(), 5);

    // G of the top octave (note 127) has no G# beside it and is lit to its edge.
    const auto top = ApplicationImages::getKeyLitTopNote();
    EXPECT_GE (alphaAt (top, 29, 2), 0.5f);
    EXPECT_LT (alphaAt (ApplicationImages::getKeyLit (7), 29, 2), 0.5f);
}

TEST (ApplicationImagesTest, HeaderAndAboutPicturesLeaveRoomForWhatIsDrawnOnThem)
{
    // The program display's black screen shows through the bezel.
    const auto panel = ApplicationImages::getDisplayPanel();
    EXPECT_LT (alphaAt (panel, 264, 52), 0.5f);
    EXPECT_GT (alphaAt (panel, 20, 52), 0.99f);

    // The About box writes its version and rights notice in black at y 368 to 392.
    const auto splash = ApplicationImages::getSplash();
    for (int y = 368; y < 392; y += 4)
        for (int x = 16; x < 590; x += 8)
            ASSERT_GT (splash.getPixelAt (x, y).getPerceivedBrightness(), 0.85f) << x << ", " << y;
}

TEST (ImageTextButtonTest, WritesItsTextCentredOverItsImage)
{
    ui::ImageTextButton button;
    EXPECT_EQ (button.getTextColour(), juce::Colours::white);

    juce::Image dark (juce::Image::ARGB, 160, 48, true);
    dark.clear (dark.getBounds(), juce::Colour (0xff202020));
    button.setImages (false, true, false, dark, 1.0f, {}, dark, 1.0f, {}, dark, 1.0f, {});
    button.setButtonText ("WRITE ALL");
    button.setFont (juce::Font (12.0f));
    button.setSize (80, 24);

    const auto snapshot = button.createComponentSnapshot (button.getLocalBounds());
    int left = 80, right = -1, bright = 0;

    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x)
            if (snapshot.getPixelAt (x, y).getPerceivedBrightness() > 0.6f)
                left = juce::jmin (left, x), right = juce::jmax (right, x), ++bright;

    ASSERT_GT (bright, 20) << "the text is drawn";
    EXPECT_EQ (snapshot.getPixelAt (1, 1), juce::Colour (0xff202020)) << "the image is drawn";
    EXPECT_NEAR ((left + right) / 2.0, 40.0, 2.0) << "centred";
}
} // namespace
