#include "application/gui/ApplicationTypeface.h"
#include "ui/gui/FontFaceFiles.h"
#include "ui/gui/OutlineTypeface.h"
#include "ui/gui/OutlineTypefaceLookAndFeel.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using x48061_application::ApplicationTypeface;

// Latin pairs that well-kerned faces kern (AV, To, Ty, LT, y.), with digits,
// punctuation and Japanese.
const juce::String sample = juce::String::fromUTF8 ("AVATAR Tokyo, LT WAVE y.o. Type 1-2 \"Fat\" 名前 音色");

juce::String installedJapaneseFamily()
{
    const auto installed = juce::Font::findAllTypefaceNames();

    for (const auto& family : ApplicationTypeface::japaneseFamilies())
        if (installed.contains (family))
            return family;

    return {};
}

/** The face the UI library itself would read for a font. */
juce::Typeface::Ptr libraryFaceFor (const juce::Font& font)
{
    return juce::Font::getDefaultTypefaceForFont (font);
}

TEST (OutlineTypefaceTest, FacesMeasureAndDrawAsTheLibrarysOwn)
{
    const auto japanese = installedJapaneseFamily();
    ASSERT_TRUE (japanese.isNotEmpty()) << "install fonts-ipafont-gothic or fonts-noto-cjk";

    const juce::Font fonts[] = {
        juce::Font (14.0f),
        juce::Font (14.0f, juce::Font::bold),
        juce::Font (japanese, 14.0f, juce::Font::plain),
    };

    for (const auto& font : fonts)
    {
        SCOPED_TRACE (font.toString());
        const auto library = libraryFaceFor (font);
        const auto outline = ui::OutlineTypefaceLookAndFeel::getInstance().getTypefaceForFont (font);

        ASSERT_NE (dynamic_cast<ui::OutlineTypeface*> (outline.get()), nullptr) << "the face was not found";
        EXPECT_EQ (outline->getName(), library->getName());
        EXPECT_FLOAT_EQ (outline->getAscent(), library->getAscent());
        EXPECT_FLOAT_EQ (outline->getDescent(), library->getDescent());

        // Same advances and kerning: every glyph lands where the library puts it.
        juce::Array<int> libraryGlyphs, outlineGlyphs;
        juce::Array<float> libraryOffsets, outlineOffsets;
        library->getGlyphPositions (sample, libraryGlyphs, libraryOffsets);
        outline->getGlyphPositions (sample, outlineGlyphs, outlineOffsets);
        EXPECT_EQ (outlineGlyphs, libraryGlyphs);
        ASSERT_EQ (outlineOffsets.size(), libraryOffsets.size());

        for (int i = 0; i < libraryOffsets.size(); ++i)
            EXPECT_NEAR (outlineOffsets[i], libraryOffsets[i], 1.0e-5f) << "before character " << i;

        // Same shapes.
        for (const auto glyph : libraryGlyphs)
        {
            juce::Path libraryShape, outlineShape;
            library->getOutlineForGlyph (glyph, libraryShape);
            outline->getOutlineForGlyph (glyph, outlineShape);
            const auto expected = libraryShape.getBounds(), actual = outlineShape.getBounds();
            EXPECT_NEAR (actual.getX(), expected.getX(), 1.0e-5f) << "glyph " << glyph;
            EXPECT_NEAR (actual.getY(), expected.getY(), 1.0e-5f) << "glyph " << glyph;
            EXPECT_NEAR (actual.getRight(), expected.getRight(), 1.0e-5f) << "glyph " << glyph;
            EXPECT_NEAR (actual.getBottom(), expected.getBottom(), 1.0e-5f) << "glyph " << glyph;
        }
    }
}

TEST (OutlineTypefaceTest, TheDefaultFaceKernsItsPairs)
{
    // Without this the comparison above could pass with no kerning on either side.
    const auto face = ui::OutlineTypefaceLookAndFeel::getInstance().getTypefaceForFont (juce::Font (14.0f));
    ASSERT_NE (dynamic_cast<ui::OutlineTypeface*> (face.get()), nullptr);
    EXPECT_LT (face->getStringWidth ("AV"), face->getStringWidth ("A") + face->getStringWidth ("V"));
}

TEST (OutlineTypefaceTest, OnlyTheFaceAskedForIsRead)
{
    const auto library = libraryFaceFor (juce::Font (14.0f));
    const auto faces = ui::FontFaceFiles::find (library->getName(), library->getStyle());
    ASSERT_FALSE (faces.empty());
    const auto& [file, index] = faces.front();

    EXPECT_NE (ui::OutlineTypeface::open (file, index, library->getName(), library->getStyle()), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (file, index, "Another Family", library->getStyle()), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (file, index, library->getName(), "Another Style"), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (file, index + 1000, library->getName(), library->getStyle()), nullptr);

    const test::TemporaryFolder folder;
    const auto notAFont = folder.getFile ("not-a-font.ttf");
    notAFont.replaceWithText ("no font in here");
    EXPECT_EQ (ui::OutlineTypeface::open (notAFont, 0, library->getName(), library->getStyle()), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (folder.getFile ("missing.ttf"), 0, library->getName(), library->getStyle()), nullptr);

    EXPECT_TRUE (ui::FontFaceFiles::find ("No Such Family", "Regular").empty());
}

TEST (OutlineTypefaceTest, TextOfTheInterfaceIsDrawnWithOutlineFaces)
{
    ApplicationTypeface::apply();

    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &ui::OutlineTypefaceLookAndFeel::getInstance());
    EXPECT_NE (dynamic_cast<ui::OutlineTypeface*> (juce::Font (15.0f).getTypefacePtr().get()), nullptr);

    // A family that is not installed stays with what the library makes of it.
    const auto unknown = juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (juce::Font ("No Such Family", 14.0f, 0));
    EXPECT_EQ (dynamic_cast<ui::OutlineTypeface*> (unknown.get()), nullptr);
}
} // namespace
