#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace ui
{
/** Where the installed font faces are, as the system's font configuration
    lists them. */
class FontFaceFiles
{
public:
    /** An installed face: its family names (a face may carry its family name
        in several languages), its file and its index in that file. */
    struct InstalledFace
    {
        juce::StringArray families;
        juce::File file;
        int index = 0;
    };

    /** Every installed face, or those of one family and style when they are
        given. */
    static std::vector<InstalledFace> list (const juce::String& family = {}, const juce::String& style = {});

    /** A font file and the index of the face in it. */
    using Face = std::pair<juce::File, int>;

    /** The faces whose family and style are the ones given, by face index and
        then by file name, the order in which the UI library takes the first. */
    static std::vector<Face> find (const juce::String& family, const juce::String& style);
};
} // namespace ui
