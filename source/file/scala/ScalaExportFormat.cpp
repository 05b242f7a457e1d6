/*
 * Builds the lines of a scale file or a keyboard map as entries of a TextScalaFileWriter and
 * writes them in one go. The scale's pitches are intervals from note 0, so the pitch of note 0
 * itself has to travel in the map, as its reference frequency.
 */
#include "file/scala/ScalaExportFormat.h"

#include "file/scala/TextScalaFileWriter.h"

#include <cmath>

namespace x48061_file
{
int ScalaExportFormat::writeScale (const juce::File& file, const std::vector<int>& cents)
{
    const auto numNotes = (int) cents.size();
    TextScalaFileWriter writer;

    writer.addEntry ({ "Description", { "!", " Export tessarine Librarian juce::File" } });
    writer.addEntry ({ "NoteCount", { juce::String (numNotes), "!" } });

    TextScalaFileWriter::DataEntry pitches { "Pitches", {} };

    // Note 0 is left out because a Scala scale implies it; the period added after the loop brings
    // the count back to numNotes. Cents of 10, 110 and 230 give 100, 220 and the period 300.
    for (int note = 1; note < numNotes; ++note)
        pitches.lines.add (" " + TextScalaFileWriter::formatDecimal (cents[(size_t) note] - cents[0]));

    pitches.lines.add (" " + TextScalaFileWriter::formatDecimal (numNotes * 100));
    writer.addEntry (pitches);

    writer.addEntry ({ "Offset", { "! Offset:" + TextScalaFileWriter::formatDecimal (cents.empty() ? 0 : cents[0]) } });

    return writer.writeToFile (file);
}

int ScalaExportFormat::writeMap (const juce::File& file, int numNotes, int firstKey, float offsetCents)
{
    // Degree 0 sits on the first key and is also the reference note, so any
    // Scala reader lays every note exactly where it was.
    const auto semitonesAboveA = (double) (firstKey - 69) + (double) offsetCents / 100.0;
    // Key 60 with no offset lies 9 semitones below key 69, so 440 * 2^(-9/12) gives about 261.63
    // Hz; an offset of 100 cents gives about 277.18 Hz.
    const auto frequency = 440.0 * std::pow (2.0, semitonesAboveA / 12.0);
    const auto size = juce::String (numNotes);
    const auto key = juce::String (firstKey);

    TextScalaFileWriter writer;

    writer.addEntry ({ "Header",
                       { "! Export tessarine Librarian juce::File",
                         "! Size of map:",
                         size,
                         "! First MIDI note number to retune:",
                         "0",
                         "! Last MIDI note number to retune:",
                         "127",
                         "! Middle note where scale degree 0 is mapped to:",
                         key,
                         "! Reference note for which frequency is given:",
                         " " + key,
                         "! Frequency to tune the above note to (floating point e,g 440.0):",
                         " " + TextScalaFileWriter::formatDecimal (frequency),
                         "! Scale degree to consider as formal octave:",
                         size } });

    TextScalaFileWriter::DataEntry mapping { "Mapping", { "! Mapping." } };

    // Every position of the map plays the degree of the same number, 0 to 11 for 12 notes, so no
    // note changes its key.
    for (int degree = 0; degree < numNotes; ++degree)
        mapping.lines.add (" " + juce::String (degree));

    writer.addEntry (mapping);

    return writer.writeToFile (file);
}
} // namespace x48061_file
