/*
 * Reads a keyboard map as seven header fields in fixed order, then the mapping entries. Both
 * stages consume the same reader, so every read depends on the ones before it having stopped in
 * the right place. Values go straight into the caller's map, and the map is marked in effect only
 * as the last step, so a failed parse leaves it partly filled but out of effect.
 */
#include "file/scala/ScalaKeyboardMapParser.h"

#include "file/scala/ScalaFieldReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace x48061_file
{
bool ScalaKeyboardMapParser::parse (ScalaByteReader& reader, ScalaKeyboardMap& map)
{
    map.mapSize = 0;
    map.firstNote = 0;
    map.lastNote = 0;
    map.middleNote = 0;
    map.referenceNote = 0;
    map.referenceFrequency = 0.0f;
    map.formalOctave = 0;
    map.inEffect = false;
    map.earlierExportForm = false;

    ScalaFieldReader fields (reader);
    // Wraps into a byte, so 300 becomes 44.
    const auto asNote = [] (int value) { return (uint8_t) (value % 256); };

    const auto mapSize = fields.readInteger();
    if (! mapSize.has_value())
        return false;
    map.mapSize = *mapSize;

    const auto firstNote = fields.readInteger();
    if (! firstNote.has_value())
        return false;
    map.firstNote = asNote (*firstNote);

    const auto lastNote = fields.readInteger();
    if (! lastNote.has_value())
        return false;
    map.lastNote = asNote (*lastNote);

    const auto middleNote = fields.readInteger();
    if (! middleNote.has_value())
        return false;
    map.middleNote = asNote (*middleNote);

    // Kept as a full int, not wrapped to a byte like the other three notes.
    const auto referenceNote = fields.readInteger (ScalaFieldReader::Sign::minusAnywhere);
    if (! referenceNote.has_value())
        return false;
    map.referenceNote = *referenceNote;

    const auto referenceFrequency = fields.readDecimal();
    if (! referenceFrequency.has_value())
        return false;
    map.referenceFrequency = *referenceFrequency;

    const auto formalOctave = fields.readInteger();
    if (! formalOctave.has_value())
        return false;
    map.formalOctave = *formalOctave;

    if (! readMapping (reader, map))
        return false;

    // Computed from the reference note and frequency, so both must be stored by now.
    map.updateReferenceOffset();
    map.earlierExportForm = isEarlierExportForm (reader, map);
    map.inEffect = true;
    return true;
}

bool ScalaKeyboardMapParser::isEarlierExportForm (const ScalaByteReader& reader, const ScalaKeyboardMap& map)
{
    // The earlier export wrote the identity map of 128 keys (scale) or 12 keys
    // (octave) around middle note 60. An octave map with reference note 60 is
    // what the current export writes; for the pairs either export made, both
    // readings give the same pitches, so it is read as the format defines it.
    const auto size = map.mapSize;

    if (map.middleNote != 60 || (size != 128 && size != 12) || (size == 12 && map.referenceNote == 60))
        return false;

    for (int entry = 0; entry < size; ++entry)
        if (map.mapping[(size_t) entry] != entry)
            return false;

    return reader.hasCommentLineContaining ("Export tessarine Librarian");
}

bool ScalaKeyboardMapParser::readMapping (ScalaByteReader& reader, ScalaKeyboardMap& map)
{
    // Capped at 256 while mapSize keeps the number from the file; a size of 0 or below gives no
    // entries.
    const auto wanted = map.getNumEntries();

    if (wanted == 0)
    {
        map.mapping[0] = 0;
        return true;
    }

    int entry = 0;
    int valued = 0;
    int64_t value = 0;
    bool hasDigits = false;

    const auto completeEntry = [&]
    {
        map.mapping[(size_t) entry++] = (int) value;
        ++valued;
        value = 0;
        hasDigits = false;
    };

    while (entry < wanted)
    {
        const auto byte = reader.next();

        if (byte == ScalaByteReader::endOfText)
        {
            // The last number may end with the text itself, without a line end.
            if (hasDigits)
                completeEntry();

            break;
        }

        // A space does not end a number, so "1 2" reads as 12.
        if (byte == ' ')
            continue;

        if (ScalaByteReader::isDigit (byte))
        {
            // Held at INT_MAX; the 64-bit value leaves room for the multiplication before the
            // limit applies.
            value = std::min<int64_t> (value * 10 + (byte - '0'), INT_MAX);
            hasDigits = true;
            continue;
        }

        if (byte == 'x' || byte == 'X')
        {
            // An unmapped key: the rest of its line is a comment.
            reader.skipRestOfLine (byte);
            map.mapping[(size_t) entry++] = ScalaKeyboardMap::unmappedKey;
            ++valued;
            value = 0;
            hasDigits = false;
            continue;
        }

        if (byte == '!')
            reader.skipRestOfLine (byte);

        // Any other byte ends a number. After "7" CR LF, the CR stores 7 and the LF finds no
        // digits, so blank lines and comment lines add no entry.
        if (hasDigits)
            completeEntry();
    }

    // Only an early end of text makes these differ, such as 11 entries for a size of 12.
    return valued == wanted;
}
} // namespace x48061_file
