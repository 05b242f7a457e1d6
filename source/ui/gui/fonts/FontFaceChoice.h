#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace ui
{
/** The face the UI library would read for a family and style, found without
    the library's reading of every installed font file.

    The library reads each font file once to learn the FreeType names of its
    faces, orders them, and takes for a font the face of its family in the
    style asked for, else "Regular", else the family's first. Here only the
    faces that the system's font configuration lists under the family are read
    with FreeType, and ordered and chosen the same way. Unlike the library,
    it also finds faces in font collections (.ttc, .otc). */
class FontFaceChoice
{
public:
    /** A face in a font file, with its FreeType family and style names. */
    struct Face
    {
        juce::File file;
        int index = 0;
        juce::String family, style;
    };

    /** The face the UI library reads for this family and style; nothing when
        no installed face is of the family. */
    static std::optional<Face> find (const juce::String& family, const juce::String& style);

    /** The family the UI library makes its default sans-serif face of, read
        once; empty when no family of its list is installed, as the library
        then chooses among all its faces by part of a name. */
    static juce::String defaultSansSerifFamily();
};
} // namespace ui
