/*
 * Compares the application's outline typefaces with the faces the UI library reads for the same
 * fonts: names, metrics, glyph positions and glyph bounds. Further tests cover how a face is found
 * and opened, how faces read on another thread are handed over, and which faces the interface then
 * draws with. The reference is always fetched past the look and feel, so it stays the library's
 * own even after ApplicationTypeface::apply() has replaced the process-wide default.
 */
#include "application/gui/ApplicationTypeface.h"
#include "ui/gui/fonts/FontFaceChoice.h"
#include "ui/gui/fonts/OutlineTypeface.h"
#include "ui/gui/fonts/OutlineTypefaceLookAndFeel.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <thread>

namespace
{
using x48061_application::ApplicationTypeface;

// Latin pairs that well-kerned faces kern (AV, To, Ty, LT, y.), with digits,
// punctuation and Japanese.
const juce::String sample = juce::String::fromUTF8 ("AVATAR Tokyo, LT WAVE y.o. Type 1-2 \"Fat\" 名前 音色");

// Returns the first family of the application's own list that is installed, so the order of that
// list decides. The result is empty when none is, and the caller has to check for that.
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
    // This static call does not ask the default look and feel, which may already be the outline
    // one when an earlier test has applied it.
    return juce::Font::getDefaultTypefaceForFont (font);
}

TEST (OutlineTypefaceTest, FacesMeasureAndDrawAsTheLibrarysOwn)
{
    const auto japanese = installedJapaneseFamily();
    ASSERT_TRUE (japanese.isNotEmpty()) << "install fonts-ipafont-gothic or fonts-noto-cjk";

    // Styles the family has, and styles it lacks (the library then takes
    // its regular face, or its first).
    const juce::Font fonts[] = {
        juce::Font (14.0f),
        juce::Font (14.0f, juce::Font::bold),
        juce::Font (14.0f, juce::Font::italic),
        juce::Font (14.0f, juce::Font::bold | juce::Font::italic),
        juce::Font ("DejaVu Sans Mono", 14.0f, juce::Font::bold),
        juce::Font ("DejaVu Serif", 14.0f, juce::Font::italic),
        juce::Font (japanese, 14.0f, juce::Font::plain),
        juce::Font (japanese, 14.0f, juce::Font::bold),
    };

    for (const auto& font : fonts)
    {
        SCOPED_TRACE (font.toString());
        const auto library = libraryFaceFor (font);
        const auto outline = ui::OutlineTypefaceLookAndFeel::getInstance().getTypefaceForFont (font);

        // Without this check a fallback to the library's face would be compared with itself and
        // pass everything below.
        ASSERT_NE (dynamic_cast<ui::OutlineTypeface*> (outline.get()), nullptr) << "the face was not found";
        EXPECT_EQ (outline->getName(), library->getName());
        EXPECT_FLOAT_EQ (outline->getAscent(), library->getAscent());
        EXPECT_FLOAT_EQ (outline->getDescent(), library->getDescent());

        // Same advances and kerning: every glyph lands where the library puts it.
        juce::Array<int> libraryGlyphs, outlineGlyphs;
        juce::Array<float> libraryOffsets, outlineOffsets;
        // Both faces report positions for a font of height 1, and the offsets hold one entry more
        // than the glyphs, the right edge of the text. The tolerance of 1.0e-5 is thus about
        // 0.00014 pixels at height 14.
        library->getGlyphPositions (sample, libraryGlyphs, libraryOffsets);
        outline->getGlyphPositions (sample, outlineGlyphs, outlineOffsets);
        // The shape comparison below asks both faces for the library's glyph numbers, which is
        // only meaningful if the numbers agree.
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
            // Only the bounding boxes are compared, not the points of the curves.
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
    // Single letters have no neighbour to kern with, so the pair is narrower than their sum only
    // if kerning is applied.
    EXPECT_LT (face->getStringWidth ("AV"), face->getStringWidth ("A") + face->getStringWidth ("V"));
}

TEST (OutlineTypefaceTest, TheDefaultSansSerifFamilyIsTheLibrarysChoice)
{
    // A font made from a height alone names no real family, so the name of the face it resolves to
    // reveals the library's choice.
    EXPECT_EQ (ui::FontFaceChoice::defaultSansSerifFamily(), libraryFaceFor (juce::Font (14.0f))->getName());
}

TEST (OutlineTypefaceTest, OnlyTheFaceAskedForIsRead)
{
    const auto library = libraryFaceFor (juce::Font (14.0f));
    // Starts from a face known to exist; the first open() below proves these four values work, and
    // the next three calls each spoil one of them.
    const auto chosen = ui::FontFaceChoice::find (library->getName(), library->getStyle());
    ASSERT_TRUE (chosen.has_value());
    const auto& [file, index, family, style] = *chosen;

    EXPECT_NE (ui::OutlineTypeface::open (file, index, family, style), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (file, index, "Another Family", style), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (file, index, family, "Another Style"), nullptr);
    // An index far beyond the faces in the file has to give null instead of another face.
    EXPECT_EQ (ui::OutlineTypeface::open (file, index + 1000, family, style), nullptr);

    const test::TemporaryFolder folder;
    // A file that exists but holds no font and a file that is missing are two different ways to
    // fail, and both give null.
    const auto notAFont = folder.getFile ("not-a-font.ttf");
    notAFont.replaceWithText ("no font in here");
    EXPECT_EQ (ui::OutlineTypeface::open (notAFont, 0, family, style), nullptr);
    EXPECT_EQ (ui::OutlineTypeface::open (folder.getFile ("missing.ttf"), 0, family, style), nullptr);

    EXPECT_FALSE (ui::FontFaceChoice::find ("No Such Family", "Regular").has_value());
    EXPECT_FALSE (ui::FontFaceChoice::find (family.toUpperCase(), "Regular").has_value())
        << "the library finds a family by its exact name";
}

TEST (OutlineTypefaceTest, TheFacesReadAtStartUpAreTheOnesDrawnWith)
{
    const auto name = ApplicationTypeface::chooseInstalledName (x48061_application::CurrentLanguageModel::english);
    ui::OutlineFaceCache faces;
    // These references are taken before the cache is moved into apply(), because faces must not be
    // searched after that.
    juce::Typeface::Ptr regular, bold;

    // Read on another thread, as start-up does.
    std::thread ([&]
    {
        faces = ApplicationTypeface::readInterfaceFaces (name);
        regular = faces.find (ui::FontFaceChoice::defaultSansSerifFamily(), "Regular");
        bold = faces.find (ui::FontFaceChoice::defaultSansSerifFamily(), "Bold");
    }).join();

    ASSERT_NE (regular, nullptr);
    ASSERT_NE (bold, nullptr);
    ApplicationTypeface::apply (name, std::move (faces));

    // Compares pointers, not names: a face read a second time from the same file would fail here.
    EXPECT_EQ (juce::Font (15.0f).getTypefacePtr(), regular);
    EXPECT_EQ (juce::Font (15.0f, juce::Font::bold).getTypefacePtr(), bold);
}

TEST (OutlineTypefaceTest, TextOfTheInterfaceIsDrawnWithOutlineFaces)
{
    ApplicationTypeface::apply();

    // Compares addresses, so the default has to be the shared instance itself.
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &ui::OutlineTypefaceLookAndFeel::getInstance());
    EXPECT_NE (dynamic_cast<ui::OutlineTypeface*> (juce::Font (15.0f).getTypefacePtr().get()), nullptr);

    // A family that is not installed stays with what the library makes of it.
    const auto unknown = juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (juce::Font ("No Such Family", 14.0f, 0));
    EXPECT_EQ (dynamic_cast<ui::OutlineTypeface*> (unknown.get()), nullptr);
}
} // namespace
