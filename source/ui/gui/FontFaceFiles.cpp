/*
 * Asks fontconfig for the faces matching a family and copies each one's names, file and index into
 * plain values, so that nothing returned depends on fontconfig's memory.
 */
#include "ui/gui/FontFaceFiles.h"

#include <fontconfig/fontconfig.h>

namespace ui
{
std::vector<FontFaceFiles::InstalledFace> FontFaceFiles::list (const juce::String& family)
{
    std::vector<InstalledFace> faces;
    auto* pattern = FcPatternCreate();
    FcPatternAddString (pattern, FC_FAMILY, (const FcChar8*) family.toRawUTF8());

    // The listed patterns carry only the properties named here, so whatever the loop reads must be
    // in this set.
    auto* properties = FcObjectSetBuild (FC_FAMILY, FC_FILE, FC_INDEX, nullptr);

    if (auto* set = FcFontList (nullptr, pattern, properties))
    {
        for (int i = 0; i < set->nfont; ++i)
        {
            FcChar8* file = nullptr;
            InstalledFace face;

            // A face without a file or index is left out. The file string belongs to the pattern,
            // so it is copied before the set is destroyed.
            if (FcPatternGetString (set->fonts[i], FC_FILE, 0, &file) != FcResultMatch
                || FcPatternGetInteger (set->fonts[i], FC_INDEX, 0, &face.index) != FcResultMatch)
                continue;

            face.file = juce::File (juce::String::fromUTF8 ((const char*) file));
            FcChar8* name = nullptr;

            // Value n is the face's n-th family name; the first missing one ends the loop.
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

} // namespace ui
