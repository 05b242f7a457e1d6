#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace ui
{
/** Where the installed faces of a family and style are, as the system's font
    configuration lists them. */
class FontFaceFiles
{
public:
    /** A font file and the index of the face in it. */
    using Face = std::pair<juce::File, int>;

    /** The faces whose family and style are the ones given, by face index and
        then by file name, the order in which the UI library takes the first. */
    static std::vector<Face> find (const juce::String& family, const juce::String& style);
};
} // namespace ui
