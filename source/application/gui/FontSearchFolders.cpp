#include "application/gui/FontSearchFolders.h"

#include "application/gui/ApplicationTypeface.h"
#include "ui/gui/FontFaceFiles.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace x48061_application
{
namespace
{
// The UI library's own list of default sans-serif faces, without the generic
// name it matches by part of a family name as a last resort.
const std::initializer_list<const char*> sansSerifFamilies { "Verdana", "Bitstream Vera Sans", "Luxi Sans",
                                                             "Liberation Sans", "DejaVu Sans" };

const char* const fontPathVariable = "JUCE_FONT_PATH";

bool isOneOf (const juce::String& family, std::initializer_list<const char*> families)
{
    for (const auto* name : families)
        if (family.equalsIgnoreCase (name))
            return true;

    return false;
}

bool hasSansSerifFamily (const std::vector<FontSearchFolders::InstalledFont>& fonts)
{
    return std::any_of (fonts.begin(), fonts.end(), [] (const auto& font) { return isOneOf (font.first, sansSerifFamilies); });
}
} // namespace

juce::StringArray FontSearchFolders::choose (const std::vector<InstalledFont>& fonts)
{
    if (! hasSansSerifFamily (fonts))
        return {};

    juce::StringArray folders;

    for (const auto& [family, file] : fonts)
    {
        const auto wanted = isOneOf (family, sansSerifFamilies) || ApplicationTypeface::japaneseFamilies().contains (family, true);

        if (! wanted)
            continue;

        const auto folder = juce::File (file).getParentDirectory().getFullPathName();

        // The variable separates folders with either mark; a folder whose
        // name holds one cannot be given, and the whole search stays.
        if (folder.containsAnyOf (";,"))
            return {};

        folders.addIfNotAlreadyThere (folder);
    }

    return folders;
}

std::vector<FontSearchFolders::InstalledFont> FontSearchFolders::listInstalledFonts()
{
    std::vector<InstalledFont> fonts;

    for (const auto& face : ui::FontFaceFiles::list())
        for (const auto& family : face.families)
            fonts.emplace_back (family, face.file.getFullPathName());

    return fonts;
}

void FontSearchFolders::apply (const juce::StringArray& folders)
{
    if (std::getenv (fontPathVariable) != nullptr)
        return;

    if (! folders.isEmpty())
        ::setenv (fontPathVariable, folders.joinIntoString (";").toRawUTF8(), 1);
}
} // namespace x48061_application
