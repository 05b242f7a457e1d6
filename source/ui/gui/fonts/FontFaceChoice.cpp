#include "ui/gui/fonts/FontFaceChoice.h"

#include "ui/gui/fonts/FontFaceFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace ui
{
namespace
{
/** The kinds of font file the UI library reads, and font collections, which
    it leaves out although FreeType reads them: Debian's Noto Sans CJK JP, the
    Japanese face the package recommends first, comes only as a collection. */
const char* const fontFileKinds = "ttf;pfb;pcf;otf;ttc;otc";

struct NamedFace
{
    FontFaceChoice::Face face;
    bool monospaced = false;
};

/** The UI library's order of a family's faces: regular styles first, then
    bold, then italic, then the rest; each group by style name, fixed-width
    faces after the others, then by face index and file. */
auto libraryOrder (const NamedFace& named)
{
    const auto& style = named.face.style;
    const auto normalcy = style == "Regular" ? 0
                        : style == "Roman" ? 1
                        : style == "Book" ? 2
                        : style.containsIgnoreCase ("Bold") ? 3
                        : style.containsIgnoreCase ("Italic") ? 4
                        : 5;
    return std::make_tuple (normalcy, style, named.monospaced, named.face.index, named.face.file);
}

/** What FreeType reads of a face: its names, and whether it is scalable and
    fixed-width. */
struct FaceNames
{
    juce::String family, style;
    bool scalable = false;
    bool monospaced = false;
};

/** FreeType's reading of a face, made once per face for the whole run (as
    the UI library reads each font file once): a family is looked up several
    times at start-up (the default family's check, then each style), and
    every opening of a face maps and parses its file again. Nothing when
    FreeType cannot read the face. */
std::optional<FaceNames> readFaceNames (const juce::File& file, int index)
{
    static std::mutex lock;
    static std::map<std::pair<juce::String, int>, std::optional<FaceNames>> read;
    static FT_Library library = []
    {
        FT_Library opened = nullptr;
        return FT_Init_FreeType (&opened) == 0 ? opened : nullptr;
    }();

    const std::scoped_lock locked (lock);
    const auto [entry, isNew] = read.try_emplace ({ file.getFullPathName(), index });

    if (! isNew || library == nullptr)
        return entry->second;

    FT_Face face = nullptr;

    if (FT_New_Face (library, file.getFullPathName().toRawUTF8(), index, &face) == 0)
    {
        if (face->family_name != nullptr && face->style_name != nullptr)
            entry->second = FaceNames { juce::String::fromUTF8 (face->family_name), juce::String::fromUTF8 (face->style_name),
                                        (face->face_flags & FT_FACE_FLAG_SCALABLE) != 0,
                                        (face->face_flags & FT_FACE_FLAG_FIXED_WIDTH) != 0 };

        FT_Done_Face (face);
    }

    return entry->second;
}

/** The scalable faces whose FreeType family name is the one given, as the
    UI library orders them. The library finds a face by its family's exact
    name, and tells whether a family is installed regardless of case. */
std::vector<NamedFace> facesOfFamily (const juce::String& family, bool ignoringCase)
{
    std::vector<NamedFace> faces;

    for (const auto& listed : FontFaceFiles::list (family))
    {
        if (! listed.file.hasFileExtension (fontFileKinds))
            continue;

        const auto names = readFaceNames (listed.file, listed.index);

        if (names.has_value() && names->scalable
            && (ignoringCase ? names->family.equalsIgnoreCase (family) : names->family == family))
        {
            faces.push_back ({ { listed.file, listed.index, names->family, names->style }, names->monospaced });
        }
    }

    std::sort (faces.begin(), faces.end(), [] (const NamedFace& a, const NamedFace& b)
    {
        return libraryOrder (a) < libraryOrder (b);
    });

    return faces;
}

/** The UI library's list of default sans-serif families, the first installed
    one being its choice; the list ends with a generic name, left out here,
    that the library matches by part of a family name as a last resort. */
const char* const sansSerifFamilies[] { "Verdana", "Bitstream Vera Sans", "Luxi Sans", "Liberation Sans", "DejaVu Sans" };
} // namespace

std::optional<FontFaceChoice::Face> FontFaceChoice::find (const juce::String& family, const juce::String& style)
{
    const auto faces = facesOfFamily (family, false);

    for (const auto& wanted : { style, juce::String ("Regular") })
        for (const auto& named : faces)
            if (named.face.style.equalsIgnoreCase (wanted))
                return named.face;

    if (faces.empty())
        return std::nullopt;

    return faces.front().face;
}

juce::String FontFaceChoice::defaultSansSerifFamily()
{
    static const auto family = []
    {
        for (const auto* candidate : sansSerifFamilies)
            if (! facesOfFamily (candidate, true).empty())
                return juce::String (candidate);

        return juce::String();
    }();

    return family;
}
} // namespace ui
