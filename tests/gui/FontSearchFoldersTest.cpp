/*
 * Checks how the font search is narrowed to the folders that hold usable faces. The choice takes
 * pairs of family and file path and gives a list of folders, where an empty list means that the
 * search is not narrowed; applying the list writes it to JUCE_FONT_PATH. The first test uses a
 * fixed table of fonts, the second compares the choice with the fonts installed on the machine,
 * and the third checks when the variable is written.
 */
#include "application/ScopedEnvironment.h"
#include "application/gui/ApplicationTypeface.h"
#include "application/gui/FontSearchFolders.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using x48061_application::FontSearchFolders;

// The lower-case "dejavu sans" tests matching without regard to case. The order counts too: the
// folders are expected in the order in which their fonts stand here.
const std::vector<FontSearchFolders::InstalledFont> installedFonts {
    { "Nimbus Sans", "/fonts/urw/NimbusSans-Regular.otf" },
    { "dejavu sans", "/fonts/dejavu/DejaVuSans.ttf" },
    { "Nimbus Roman", "/fonts/urw/NimbusRoman-Regular.otf" },
    { "Liberation Sans", "/fonts/liberation/LiberationSans-Regular.ttf" },
    { "Z003", "/fonts/urw/Z003-MediumItalic.otf" },
    { "IPAPGothic", "/fonts/ipa/ipagp.ttf" },
};

std::vector<FontSearchFolders::InstalledFont> without (const juce::String& family)
{
    // Works on a copy, since the tests share the table.
    auto fonts = installedFonts;
    std::erase_if (fonts, [&] (const auto& font) { return font.first == family; });
    return fonts;
}

TEST (FontSearchFoldersTest, KeepsTheFoldersOfTheFacesTheInterfaceCanUse)
{
    // Three of the six fonts count. Those under /fonts/urw match no wanted family, so that folder
    // is left out.
    EXPECT_EQ (FontSearchFolders::choose (installedFonts),
               juce::StringArray ({ "/fonts/dejavu", "/fonts/liberation", "/fonts/ipa" }))
        << "the library's sans-serif faces, matched as it matches them (any case), and the Japanese face";

    EXPECT_EQ (FontSearchFolders::choose (without ("Liberation Sans")), juce::StringArray ({ "/fonts/dejavu", "/fonts/ipa" }));

    // Without a family of the library's list its choice would come from all
    // the fonts, so nothing may be left out.
    EXPECT_TRUE (FontSearchFolders::choose ({ { "Nimbus Sans", "/fonts/urw/NimbusSans-Regular.otf" },
                                              { "IPAPGothic", "/fonts/ipa/ipagp.ttf" } })
                     .isEmpty());

    // A semicolon separates the folders in JUCE_FONT_PATH, so "/fonts/a;b" would be read as two
    // folders. The expected answer is an empty list, not a list without that one folder, because a
    // face would otherwise be lost silently.
    auto withMarkInFolder = installedFonts;
    withMarkInFolder.emplace_back ("DejaVu Sans", "/fonts/a;b/DejaVuSans-Bold.ttf");
    EXPECT_TRUE (FontSearchFolders::choose (withMarkInFolder).isEmpty())
        << "a folder that the variable cannot name";
}

TEST (FontSearchFoldersTest, TheInstalledFacesTheInterfaceUsesLieInTheChosenFolders)
{
    const auto installed = FontSearchFolders::listInstalledFonts();
    const auto folders = FontSearchFolders::choose (installed);
    ASSERT_FALSE (folders.isEmpty()) << "install fonts-dejavu-core";

    // The faces this process's full font search chose: the default
    // sans-serif face and the Japanese one.
    juce::StringArray used { juce::Font (juce::Font::getDefaultSansSerifFontName(), 14.0f, 0).getTypefacePtr()->getName() };
    const auto allFamilies = juce::Font::findAllTypefaceNames();

    // Japanese families that are not installed are skipped, so on a machine without them the test
    // covers the sans-serif face alone.
    for (const auto& family : x48061_application::ApplicationTypeface::japaneseFamilies())
        if (allFamilies.contains (family))
            used.add (family);

    for (const auto& family : used)
    {
        const auto inChosenFolder = std::any_of (installed.begin(), installed.end(), [&] (const auto& font)
        {
            // A family may have several files in different folders; one of them in a chosen folder
            // is enough.
            return font.first == family && folders.contains (juce::File (font.second).getParentDirectory().getFullPathName());
        });
        EXPECT_TRUE (inChosenFolder) << family << " is not in " << folders.joinIntoString (";");
    }
}

TEST (FontSearchFoldersTest, AFontPathTheUserSetIsKept)
{
    test::ScopedEnvironment environment;
    const juce::StringArray folders { "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/opentype/ipafont-gothic" };
    environment.set ("JUCE_FONT_PATH", "/home/user/fonts");
    FontSearchFolders::apply (folders);
    EXPECT_STREQ (std::getenv ("JUCE_FONT_PATH"), "/home/user/fonts");

    environment.clear ("JUCE_FONT_PATH");
    FontSearchFolders::apply (folders);
    EXPECT_EQ (juce::String (std::getenv ("JUCE_FONT_PATH")), folders.joinIntoString (";"));

    // The call before this one has set the variable itself. Without clearing it again, that value
    // would count as one the user set, and the empty list would not be tested.
    environment.clear ("JUCE_FONT_PATH");
    FontSearchFolders::apply ({});
    EXPECT_EQ (std::getenv ("JUCE_FONT_PATH"), nullptr) << "nothing to narrow: the whole search stays";
}
} // namespace
