#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui
{
/** A font face read with FreeType into glyph outlines, glyph by glyph as text
    needs them, the way the UI library reads its own faces: the same outlines,
    advances and kerning.

    The UI library finds a glyph's kerning by asking FreeType about the glyph
    beside every character of the face, which costs about a millisecond per
    glyph in a face of a few thousand characters and made up half of the work
    before the main window first shows. This face asks only about the pairs
    its kerning table lists. */
class OutlineTypeface : public juce::CustomTypeface
{
public:
    ~OutlineTypeface() override;

    /** The face at faceIndex in the file, or nothing when FreeType cannot read
        it or its family and style are not the ones given. */
    static juce::Typeface::Ptr open (const juce::File& file, int faceIndex,
                                     const juce::String& family, const juce::String& style);

    bool loadGlyphIfPossible (juce::juce_wchar character) override;

private:
    struct FreeType;

    explicit OutlineTypeface (std::unique_ptr<FreeType> freeType);

    void readKerningTable();
    void addKerning (juce::juce_wchar character, unsigned int glyphIndex);
    void readCharactersOfGlyphs();

    std::unique_ptr<FreeType> freeType;
    float unitsPerHeight = 1.0f;

    /** For each left glyph, the right glyphs that the kerning table pairs
        with it. */
    std::unordered_map<unsigned int, std::vector<unsigned int>> kerningPartners;

    /** Faces whose kerning FreeType reads from elsewhere than a kerning table
        are asked about every character, as the UI library does. */
    bool kerningOfEveryCharacter = false;

    /** Which characters each glyph draws, for faces with a kerning table:
        (glyph, character) pairs sorted by glyph. One flat list, because a
        face maps thousands of characters and it is read at every start. */
    std::vector<std::pair<unsigned int, juce::juce_wchar>> charactersOfGlyphs;

    JUCE_DECLARE_NON_COPYABLE (OutlineTypeface)
};
} // namespace ui
