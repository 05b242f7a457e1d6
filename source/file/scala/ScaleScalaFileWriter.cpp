/*
 * Converts every tuning entry to whole cents for the scale file. The cents of note 0 pass through
 * the shared ScalaState to writeMap, so write must run first for the same scale.
 */
#include "file/scala/ScaleScalaFileWriter.h"

#include "file/scala/ScalaExportFormat.h"
#include "file/scala/ScalaState.h"

namespace x48061_file
{
int ScaleScalaFileWriter::write (const juce::File& file)
{
    std::vector<int> cents;

    for (int note = 0; note < x48061_data::TuneScaleData::numEntries; ++note)
    {
        const auto entry = scale->getEntry (note);
        cents.push_back (entry.semitone * 100 + x48061_data::TuningEntry::centsFromFraction (entry.getFraction()));
    }

    // Stored before writing, so it stays set even if the file fails.
    ScalaState::getInstance().setLastScaleOffset ((float) cents[0]);
    return ScalaExportFormat::writeScale (file, cents);
}

int ScaleScalaFileWriter::writeMap (const juce::File& file)
{
    return ScalaExportFormat::writeMap (file, x48061_data::TuneScaleData::numEntries, 0,
                                        ScalaState::getInstance().getLastScaleOffset());
}
} // namespace x48061_file
