/*
 * Opens one face with FreeType and turns its glyphs into JUCE paths, advances and kerning pairs as
 * characters are asked for. open checks the face before the constructor sets its measures and
 * reads its kerning table, so loadGlyphIfPossible finds the scale and the kerning partners ready.
 * Lengths stay in font units until they are divided by unitsPerHeight. The calls share one
 * FT_Face, whose glyph slot each load overwrites, so a typeface must not be used by two threads at
 * once.
 */
#include "ui/gui/fonts/OutlineTypeface.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace ui
{
// Owns the FreeType handles. Either may still be null when open gives up halfway, hence the checks
// in the destructor.
struct OutlineTypeface::FreeType
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~FreeType()
    {
        // The face goes first, because FT_Done_FreeType also destroys the faces of its library and
        // would leave this handle dangling.
        if (face != nullptr)
            FT_Done_Face (face);

        if (library != nullptr)
            FT_Done_FreeType (library);
    }
};

namespace
{
/** Builds a glyph's path from its outline in font units, scaled so that the
    face's height is 1 and y grows downwards. */
struct OutlineToPath
{
    juce::Path& path;
    float scale;

    juce::Point<float> toPoint (const FT_Vector* v) const
    {
        // With a scale of 1/1000, the point (500, 700) becomes (0.5, -0.7), above the baseline at
        // y = 0.
        return { scale * (float) v->x, -scale * (float) v->y };
    }

    static OutlineToPath& of (void* user) { return *static_cast<OutlineToPath*> (user); }

    static int moveTo (const FT_Vector* to, void* user)
    {
        auto& self = of (user);

        // FreeType reports no end of a contour, so the start of the next one closes the one
        // before; loadGlyphIfPossible closes the last.
        if (! self.path.isEmpty())
            self.path.closeSubPath();

        self.path.startNewSubPath (self.toPoint (to));
        // A value other than 0 would make FT_Outline_Decompose stop and return it as an error.
        return 0;
    }

    static int lineTo (const FT_Vector* to, void* user)
    {
        auto& self = of (user);
        self.path.lineTo (self.toPoint (to));
        return 0;
    }

    static int conicTo (const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto& self = of (user);
        self.path.quadraticTo (self.toPoint (control), self.toPoint (to));
        return 0;
    }

    static int cubicTo (const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
    {
        auto& self = of (user);
        self.path.cubicTo (self.toPoint (control1), self.toPoint (control2), self.toPoint (to));
        return 0;
    }
};

// Reads a big-endian number, as font tables store them: the bytes 1 and 2 give 258. The caller
// must make sure that offset + 1 is inside the table.
unsigned int readUnsigned16 (const std::vector<FT_Byte>& table, size_t offset)
{
    return (unsigned int) ((table[offset] << 8) | table[offset + 1]);
}
} // namespace

OutlineTypeface::OutlineTypeface (std::unique_ptr<FreeType> ft)
    : freeType (std::move (ft))
{
    auto* face = freeType->face;
    // The descender is normally negative: an ascender of 800 and a descender of -200 give a height
    // of 1000 and an ascent of 0.8. open has already ruled out a height of 0 or less.
    unitsPerHeight = (float) (face->ascender - face->descender);
    setCharacteristics (juce::String::fromUTF8 (face->family_name), juce::String::fromUTF8 (face->style_name),
                        (float) face->ascender / unitsPerHeight, L' ');
    readKerningTable();
}

OutlineTypeface::~OutlineTypeface() = default;

juce::Typeface::Ptr OutlineTypeface::open (const juce::File& file, int faceIndex,
                                           const juce::String& family, const juce::String& style)
{
    auto ft = std::make_unique<FreeType>();

    if (FT_Init_FreeType (&ft->library) != 0
        || FT_New_Face (ft->library, file.getFullPathName().toRawUTF8(), faceIndex, &ft->face) != 0)
        return nullptr;

    const auto* face = ft->face;

    // The family must match exactly, the style in any letter case. A mismatch gives nothing, so
    // the caller never gets a different face from the one it named.
    if (face->family_name == nullptr || face->style_name == nullptr
        || juce::String::fromUTF8 (face->family_name) != family
        || ! juce::String::fromUTF8 (face->style_name).equalsIgnoreCase (style)
        || face->ascender - face->descender <= 0)
        return nullptr;

    return new OutlineTypeface (std::move (ft));
}

bool OutlineTypeface::loadGlyphIfPossible (juce::juce_wchar character)
{
    auto* face = freeType->face;
    // A character the face does not map gives index 0, the face's missing-glyph shape, which is
    // then loaded like any other glyph.
    const auto glyphIndex = FT_Get_Char_Index (face, (FT_ULong) character);

    // FT_LOAD_NO_SCALE keeps the outline and the advance in font units, which is what the division
    // by unitsPerHeight relies on.
    if (FT_Load_Glyph (face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;

    juce::Path shape;
    OutlineToPath builder { shape, 1.0f / unitsPerHeight };
    const FT_Outline_Funcs steps { OutlineToPath::moveTo, OutlineToPath::lineTo, OutlineToPath::conicTo,
                                   OutlineToPath::cubicTo, 0, 0 };

    if (FT_Outline_Decompose (&face->glyph->outline, &steps, &builder) != 0)
        return false;

    if (! shape.isEmpty())
        shape.closeSubPath();

    // A glyph without contours, such as a space, is still added for its advance. Adding comes
    // before the kerning, because JUCE attaches pairs only to a character that has its glyph.
    addGlyph (character, shape, (float) face->glyph->metrics.horiAdvance / unitsPerHeight);

    if (FT_HAS_KERNING (face))
        addKerning (character, glyphIndex);

    return true;
}

void OutlineTypeface::readKerningTable()
{
    auto* face = freeType->face;

    if (! FT_HAS_KERNING (face))
        return;

    FT_ULong length = 0;

    // With a null buffer the call only reports the table's length. Fewer than 4 bytes cannot hold
    // the table's version and subtable count.
    if (! FT_IS_SFNT (face) || FT_Load_Sfnt_Table (face, TTAG_kern, 0, nullptr, &length) != 0 || length < 4)
    {
        kerningOfEveryCharacter = true;
        return;
    }

    std::vector<FT_Byte> table (length);

    if (FT_Load_Sfnt_Table (face, TTAG_kern, 0, table.data(), &length) != 0)
    {
        kerningOfEveryCharacter = true;
        return;
    }

    // The subtables FreeType takes its kerning from: at most 32, horizontal,
    // not minimum values, in format 0 (a list of glyph pairs); a subtable
    // whose length runs past the table ends with the table.
    const auto subtables = std::min (readUnsigned16 (table, 2), 32u);
    size_t start = 4;

    for (unsigned int n = 0; n < subtables && start + 6 <= table.size(); ++n)
    {
        const auto subtableLength = readUnsigned16 (table, start + 2);
        const auto coverage = readUnsigned16 (table, start + 4);

        // A subtable needs 6 bytes of header and 8 of format 0 header before its first pair.
        // Stopping here also guarantees that start moves forward on each round.
        if (subtableLength <= 6 + 8)
            break;

        const auto end = std::min (start + subtableLength, table.size());
        const auto header = start + 6;

        if ((coverage & 3u) == 1u && (coverage >> 8) == 0u && header + 8 <= end)
        {
            // The stated count is cut to the pairs that fit, 6 bytes each. A subtable at 4 with
            // length 26 ends at 30 and has its header at 10, leaving (30 - 10 - 8) / 6 = 2 pairs.
            const auto pairs = std::min ((size_t) readUnsigned16 (table, header), (end - header - 8) / 6);

            for (size_t i = 0; i < pairs; ++i)
            {
                const auto pair = header + 8 + i * 6;
                // Only the two glyph numbers are kept; addKerning asks FreeType for the amount.
                kerningPartners[readUnsigned16 (table, pair)].push_back (readUnsigned16 (table, pair + 2));
            }
        }

        start = end;
    }

    // Every glyph drawn asks for its partners' characters; they are read
    // with the face, which start-up opens on a thread of its own.
    if (! kerningPartners.empty())
        readCharactersOfGlyphs();
}

void OutlineTypeface::readCharactersOfGlyphs()
{
    auto* face = freeType->face;
    FT_UInt glyph = 0;

    // FreeType sets the glyph to 0 after the last character, which ends the loop. A glyph drawn
    // for several characters gets an entry for each.
    for (auto code = FT_Get_First_Char (face, &glyph); glyph != 0; code = FT_Get_Next_Char (face, code, &glyph))
        charactersOfGlyphs.emplace_back (glyph, (juce::juce_wchar) code);

    // Stable, so that a glyph's characters keep the face's character order.
    std::stable_sort (charactersOfGlyphs.begin(), charactersOfGlyphs.end(),
                      [] (const auto& a, const auto& b) { return a.first < b.first; });
}

void OutlineTypeface::addKerning (juce::juce_wchar character, unsigned int glyphIndex)
{
    auto* face = freeType->face;

    const auto addPair = [&] (unsigned int rightGlyph, juce::juce_wchar rightCharacter)
    {
        FT_Vector kerning;

        // Pairs without an offset are left out. An offset of -50 in a face 1000 units high is
        // stored as -0.05.
        if (FT_Get_Kerning (face, glyphIndex, rightGlyph, FT_KERNING_UNSCALED, &kerning) == 0 && kerning.x != 0)
            addKerningPair (character, rightCharacter, (float) kerning.x / unitsPerHeight);
    };

    if (kerningOfEveryCharacter)
    {
        FT_UInt rightGlyph = 0;

        for (auto code = FT_Get_First_Char (face, &rightGlyph); rightGlyph != 0; code = FT_Get_Next_Char (face, code, &rightGlyph))
            addPair (rightGlyph, (juce::juce_wchar) code);

        return;
    }

    const auto partners = kerningPartners.find (glyphIndex);

    if (partners == kerningPartners.end())
        return;

    const auto byGlyph = [] (const auto& entry, unsigned int glyph) { return entry.first < glyph; };

    // The binary search needs the order readCharactersOfGlyphs leaves. It lands on the glyph's
    // first entry, and the walk adds a pair for each of its characters; a glyph that no character
    // maps to adds none.
    for (const auto rightGlyph : partners->second)
        for (auto entry = std::lower_bound (charactersOfGlyphs.begin(), charactersOfGlyphs.end(), rightGlyph, byGlyph);
             entry != charactersOfGlyphs.end() && entry->first == rightGlyph; ++entry)
            addPair (rightGlyph, entry->second);
}
} // namespace ui
