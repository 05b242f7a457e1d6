#include "ui/gui/FontFaceFiles.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace ui
{
std::vector<FontFaceFiles::Face> FontFaceFiles::find (const juce::String& family, const juce::String& style)
{
    std::vector<Face> faces;
    auto* pattern = FcPatternCreate();
    FcPatternAddString (pattern, FC_FAMILY, (const FcChar8*) family.toRawUTF8());
    FcPatternAddString (pattern, FC_STYLE, (const FcChar8*) style.toRawUTF8());
    auto* properties = FcObjectSetBuild (FC_FILE, FC_INDEX, nullptr);

    if (auto* set = FcFontList (nullptr, pattern, properties))
    {
        for (int i = 0; i < set->nfont; ++i)
        {
            FcChar8* file = nullptr;
            int index = 0;

            if (FcPatternGetString (set->fonts[i], FC_FILE, 0, &file) == FcResultMatch
                && FcPatternGetInteger (set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch)
                faces.emplace_back (juce::File (juce::String::fromUTF8 ((const char*) file)), index);
        }

        FcFontSetDestroy (set);
    }

    FcObjectSetDestroy (properties);
    FcPatternDestroy (pattern);

    std::sort (faces.begin(), faces.end(), [] (const Face& a, const Face& b)
    {
        return a.second != b.second ? a.second < b.second : a.first.getFullPathName() < b.first.getFullPathName();
    });

    return faces;
}
} // namespace ui
