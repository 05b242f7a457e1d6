#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace x48061_file
{
/** The text of the exported Scala files, shared by the scale and the octave
    export: a scale file with every note in whole cents relative to note 0,
    and a keyboard map that puts note 0 back where it was. */
class ScalaExportFormat
{
public:
    /** Writes the scale file of the given per-note cents; the period is the
        number of notes times 100 cents. Returns a write result code. */
    static int writeScale (const juce::File& file, const std::vector<int>& cents);

    /** Writes the keyboard map of a tuning of numNotes notes whose note 0 lies
        offsetCents above C-1 (of the middle C octave, for an octave). */
    static int writeMap (const juce::File& file, int numNotes, float offsetCents);
};
} // namespace x48061_file
