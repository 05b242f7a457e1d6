#include "ui/gui/fonts/FontFaceFiles.h"

#include <fontconfig/fontconfig.h>

namespace ui
{
namespace
{
/** The system font configuration, in the first of the places the UI library
    looks for it. */
std::unique_ptr<juce::XmlElement> readSystemFontConfiguration()
{
    for (const auto* path : { "/etc/fonts/fonts.conf", "/usr/share/fonts/fonts.conf",
                              "/usr/local/etc/fonts/fonts.conf", "/usr/share/defaults/fonts/fonts.conf" })
        if (auto configuration = juce::parseXML (juce::File (path)))
            return configuration;

    return {};
}

/** A font configuration of the folders the UI library reads for fonts, the
    folders of the system configuration itself (not of the files it
    includes), and of the system's cache folders, so that the faces come from
    the caches instead of the font files. The included files' matching rules
    only matter for choosing a font by likeness, which is never done here;
    reading them took most of the time of finding a face. */
FcConfig* createConfiguration()
{
    juce::XmlElement configuration ("fontconfig");

    if (const auto system = readSystemFontConfiguration())
        for (const auto* tag : { "dir", "cachedir" })
            for (const auto* element : system->getChildWithTagNameIterator (tag))
                configuration.addChildElement (new juce::XmlElement (*element));

    auto* created = FcConfigCreate();

    if (created != nullptr
        && (! FcConfigParseAndLoadFromMemory (created, (const FcChar8*) configuration.toString().toRawUTF8(), FcFalse)
            || ! FcConfigBuildFonts (created)))
    {
        FcConfigDestroy (created);
        return nullptr;
    }

    return created;
}
} // namespace

std::vector<FontFaceFiles::InstalledFace> FontFaceFiles::list (const juce::String& family)
{
    static FcConfig* const configuration = createConfiguration();
    std::vector<InstalledFace> faces;

    if (configuration == nullptr)
        return faces;

    auto* pattern = FcPatternCreate();
    FcPatternAddString (pattern, FC_FAMILY, (const FcChar8*) family.toRawUTF8());

    auto* properties = FcObjectSetBuild (FC_FAMILY, FC_FILE, FC_INDEX, nullptr);

    if (auto* set = FcFontList (configuration, pattern, properties))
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

} // namespace ui
