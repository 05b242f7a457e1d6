/*
 * Checks the fonts that the interface looks up by name and the choice of typeface for a language.
 * The tests work on process-wide singletons: the typeface is set first, then the named fonts are
 * registered, then they are looked up. Choosing a typeface is tested with made-up lists of
 * installed fonts, and once with the fonts of the machine itself.
 */
#include "ui/language/CurrentLanguageModel.h"
#include "application/gui/ApplicationTypeface.h"
#include "ui/gui/fonts/FontLibrary.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using x48061_application::ApplicationTypeface;
using x48061_application::CurrentLanguageModel;

using FontLibraryTest = ::testing::Test;

TEST_F (FontLibraryTest, NamedFontsTakeTheSizeOfTheirSlotAndTheFirstRegistrationStays)
{
    auto& fonts = ui::FontLibrary::getInstance();
    fonts.setDefaultTypeface ("DejaVu Sans");
    fonts.registerNamedFonts();

    // Pairs of registered name and expected height; the typeface and plain style are the same for
    // all of them.
    const std::pair<const char*, float> expected[] = {
        { "ProgramListNumber", 16 }, { "ProgramListName", 18 },   { "FavoriteDisplayNumber", 18 },
        { "HeaderModeButton", 12 },  { "HeaderProgDisplay", 18 }, { "TabBarButton", 12 },
        { "juce::Label", 16 },       { "AlertWindowTitle", 18 },  { "TabButton", 18 },
        { "DialogText", 20 },        { "TuningSliderNote", 16 },  { "MidiCommunicationDialogStatus", 18 },
    };

    for (const auto& [name, height] : expected)
    {
        const auto font = fonts.getFont (name);
        EXPECT_FLOAT_EQ (font.getHeight(), height) << name;
        EXPECT_EQ (font.getTypefaceName(), "DejaVu Sans") << name;
        EXPECT_EQ (font.getStyleFlags(), juce::Font::plain) << name;
    }

    // Differs from the registered font in typeface, height and style. The height stays 18 instead
    // of becoming 30, so a later registration under a taken name has no effect.
    fonts.registerFont ("ProgramListName", juce::Font ("Other", 30.0f, juce::Font::bold));
    EXPECT_FLOAT_EQ (fonts.getFont ("ProgramListName").getHeight(), 18.0f);
}

TEST_F (FontLibraryTest, UnknownNamesGiveTheDefaultFontAndADiagnosticLine)
{
    auto& fonts = ui::FontLibrary::getInstance();
    // These are the values before any typeface is set, so the test needs the font library in its
    // initial state. After the set-up below the default height is 16, no longer 18.
    EXPECT_EQ (fonts.getDefaultFont().getTypefaceName(), "Arial Unicode MS");
    EXPECT_FLOAT_EQ (fonts.getDefaultFont().getHeight(), 18.0f);

    fonts.setDefaultTypeface ("DejaVu Sans");
    fonts.registerNamedFonts();

    ::testing::internal::CaptureStderr();
    const auto font = fonts.getFont ("NoSuchFont");
    // Setting a height must not create the missing entry; like the lookup, it only writes a
    // diagnostic line.
    fonts.setFontHeight ("NoSuchFont", 30.0f);
    const auto diagnostics = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ (font, fonts.getDefaultFont());
    EXPECT_FLOAT_EQ (font.getHeight(), 16.0f);
    EXPECT_FALSE (fonts.isRegistered ("NoSuchFont"));
    auto lines = juce::StringArray::fromLines (diagnostics);
    // Drops the empty string that a final line break may leave, so that the count covers only
    // written lines.
    lines.removeEmptyStrings();
    EXPECT_EQ (lines.size(), 2)
        << "one line per call: " << diagnostics;
    EXPECT_TRUE (juce::String (diagnostics).startsWith ("not found font..."));
}

TEST_F (FontLibraryTest, TypefaceCoversTheLanguage)
{
    const auto sansSerif = juce::Font::getDefaultSansSerifFontName();
    const juce::StringArray withIpa { "DejaVu Sans", "IPAGothic" };
    // IPAGothic stands before Noto Sans CJK JP here, yet the latter is expected: the choice
    // follows a fixed preference, not the order of the list.
    const juce::StringArray withBoth { "IPAGothic", "Noto Sans CJK JP", "DejaVu Sans" };

    // English keeps the default sans-serif face even when Japanese faces are installed.
    EXPECT_EQ (ApplicationTypeface::chooseName (CurrentLanguageModel::english, withBoth), sansSerif);
    EXPECT_EQ (ApplicationTypeface::chooseName (CurrentLanguageModel::japanese, withIpa), "IPAGothic");
    EXPECT_EQ (ApplicationTypeface::chooseName (CurrentLanguageModel::japanese, withBoth), "Noto Sans CJK JP");
    EXPECT_EQ (ApplicationTypeface::chooseName (CurrentLanguageModel::japanese, { "IPAGothic", "IPAPGothic" }), "IPAPGothic")
        << "the proportional face, whose Latin letters are not all one width";
    // With no Japanese face in the list the choice falls back to the default sans-serif name
    // instead of an empty one.
    EXPECT_EQ (ApplicationTypeface::chooseName (CurrentLanguageModel::japanese, { "DejaVu Sans" }), sansSerif);
}

TEST_F (FontLibraryTest, JapaneseInterfaceUsesAnInstalledJapaneseFace)
{
    auto& language = CurrentLanguageModel::getInstance();
    language.setLanguage (CurrentLanguageModel::japanese);
    // Must follow setLanguage(), since the typeface is chosen for the current language. It needs a
    // Japanese font installed on the machine.
    ApplicationTypeface::apply();

    const auto& name = language.getDefaultTypefaceName();
    EXPECT_TRUE (juce::Font::findAllTypefaceNames().contains (name))
        << "install fonts-ipafont-gothic or fonts-noto-cjk; chosen: " << name;
    EXPECT_EQ (ui::FontLibrary::getInstance().getDefaultTypefaceName(), name);
    EXPECT_EQ (ui::FontLibrary::getInstance().getDefaultFont().getHeight(), 16.0f);
    // A font made from a height alone names no particular face, so the look and feel decides which
    // one is drawn; it has to be the chosen one.
    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (juce::Font (14.0f))->getName(), name);
}
} // namespace
