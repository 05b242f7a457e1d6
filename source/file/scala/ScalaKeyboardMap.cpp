#include "file/scala/ScalaKeyboardMap.h"

#include <cmath>

namespace x48061_file
{
void ScalaKeyboardMap::reset()
{
    mapSize = 0;
    firstNote = 0;
    lastNote = 127;
    middleNote = 60;
    referenceNote = 69;
    referenceFrequency = 440.0f;
    formalOctave = 12;
    mapping.fill (0);

    for (int i = 0; i < 128; ++i)
        mapping[(size_t) i] = i;

    referenceOffset = 0.0f;
    mapFileName.clear();
    inEffect = false;
    earlierExportForm = false;
}

void ScalaKeyboardMap::updateReferenceOffset()
{
    // Single precision throughout, as the instrument's own tools compute it; a
    // frequency of 0 gives an infinitely low offset.
    referenceOffset = 12.0f * std::log10 (referenceFrequency / 440.0f) / std::log10 (2.0f)
                    + 69.0f - (float) referenceNote;
}
} // namespace x48061_file
