#pragma once

#include "file/scala/ScalaByteReader.h"
#include "file/scala/ScalaKeyboardMap.h"

namespace x48061_file
{
/** Parses the text of a Scala keyboard mapping file (".kbm") into a map. */
class ScalaKeyboardMapParser
{
public:
    /** False when a field is missing or malformed or there are fewer mapping
        entries than the size; the map then holds what was read so far. On
        success the map is in effect. The file name is not touched. */
    static bool parse (ScalaByteReader& reader, ScalaKeyboardMap& map);

private:
    static bool readMapping (ScalaByteReader& reader, ScalaKeyboardMap& map);
    static bool isEarlierExportForm (const ScalaByteReader& reader, const ScalaKeyboardMap& map);
};
} // namespace x48061_file
