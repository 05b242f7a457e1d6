#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace x48061_file
{
/** The text of the exported Scala files, shared by the scale and the octave
    export: a scale file with every note in whole cents relative to note 0,
    and a keyboard map that puts note 0 back where it was for any Scala
    reader. */
class ScalaExportFormat
{
public:
    /** Writes the scale file of the given per-note cents; the period is the
        number of notes times 100 cents. Returns a write result code. */
    static int writeScale (const juce::File& file, const std::vector<int>& cents);

    /** Writes the keyboard map that puts the scale written by writeScale back
        on the keys it came from: degree 0 on firstKey (key 0 for a user
        scale, middle C for a user octave), sounding offsetCents above that
        key's equal-tempered pitch. */
    static int writeMap (const juce::File& file, int numNotes, int firstKey, float offsetCents);
};
} // namespace x48061_file
