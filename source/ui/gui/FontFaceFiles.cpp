#include "ui/gui/FontFaceFiles.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace ui
{
std::vector<FontFaceFiles::InstalledFace> FontFaceFiles::list (const juce::String& family, const juce::String& style)
{
    std::vector<InstalledFace> faces;
    auto* pattern = FcPatternCreate();

    if (family.isNotEmpty())
        FcPatternAddString (pattern, FC_FAMILY, (const FcChar8*) family.toRawUTF8());

    if (style.isNotEmpty())
        FcPatternAddString (pattern, FC_STYLE, (const FcChar8*) style.toRawUTF8());

    auto* properties = FcObjectSetBuild (FC_FAMILY, FC_FILE, FC_INDEX, nullptr);

    if (auto* set = FcFontList (nullptr, pattern, properties))
    {
        for (int i = 0; i < set->nfont; ++i)
        {
            FcChar8* file = nullptr;
            InstalledFace face;

            if (FcPatternGetString (set->fonts[i], FC_FILE, 0, &file) != FcResultMatch
                || FcPatternGetInteger (set->fonts[i], FC_INDEX, 0, &face.index) != FcResultMatch)
                continue;

            face.file = juce::File (juce::String::fromUTF8 ((const char*) file));
            FcChar8* name = nullptr;

            for (int n = 0; FcPatternGetString (set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
                face.families.add (juce::String::fromUTF8 ((const char*) name));

            faces.push_back (std::move (face));
        }

        FcFontSetDestroy (set);
    }

    FcObjectSetDestroy (properties);
    FcPatternDestroy (pattern);
    return faces;
}

std::vector<FontFaceFiles::Face> FontFaceFiles::find (const juce::String& family, const juce::String& style)
{
    std::vector<Face> faces;

    for (const auto& face : list (family, style))
        faces.emplace_back (face.file, face.index);

    std::sort (faces.begin(), faces.end(), [] (const Face& a, const Face& b)
    {
        return a.second != b.second ? a.second < b.second : a.first.getFullPathName() < b.first.getFullPathName();
    });

    return faces;
}
} // namespace ui
