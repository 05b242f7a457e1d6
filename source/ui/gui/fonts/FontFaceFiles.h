#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace ui
{
/** Where the installed font faces are: the faces in the folders the UI
    library reads, as the system's font caches list them. */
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

    /** The installed faces that carry a family name, in any of its
        spellings. */
    static std::vector<InstalledFace> list (const juce::String& family);
};
} // namespace ui
