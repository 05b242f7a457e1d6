/*
 * Turns each pitch class of the octave into whole cents and hands them to ScalaExportFormat; write
 * must come before writeMap, which takes its offset from ScalaState.
 */
#include "file/scala/OctScalaFileWriter.h"

#include "file/scala/ScalaExportFormat.h"
#include "file/scala/ScalaState.h"

namespace x48061_file
{
int OctScalaFileWriter::write (const juce::File& file)
{
    std::vector<int> cents;

    // Relative semitone 2 with a fraction worth 50 cents becomes 2 * 100 + 50 = 250.
    for (int pitchClass = 0; pitchClass < x48061_data::TuneOctData::numEntries; ++pitchClass)
        cents.push_back (octave->getRelativeSemitone (pitchClass) * 100
                         + x48061_data::TuningEntry::centsFromFraction (octave->getEntry (pitchClass).getFraction()));

    ScalaState::getInstance().setLastOctaveOffset ((float) cents[0]);
    return ScalaExportFormat::writeScale (file, cents);
}

int OctScalaFileWriter::writeMap (const juce::File& file)
{
    // Pitch class C of the octave is middle C.
    return ScalaExportFormat::writeMap (file, x48061_data::TuneOctData::numEntries, 60,
                                        ScalaState::getInstance().getLastOctaveOffset());
}
} // namespace x48061_file
