#pragma once

#include "file/FileReader.h"
#include "file/ScalaTuningConverter.h"

namespace x48061_file
{
/** Imports Scala files into the user tuning that the tuning editor has
    selected (slots 0 to 5 the user octaves, 6 to 11 the user scales): a scale
    file becomes the tuning as one undo step; a keyboard map stays in effect
    for every later scale import until it is reset or another map loads. */
class ScalaDataImporter : public file::FileReader
{
public:
    /** Imports a scale file (".scl"): 0, 1 or 30 (also for a file larger
        than any real scale). Nothing changes on failure. */
    int read (const juce::File& file) override;

    /** Reads a keyboard map file (".kbm"): 0, 1 or 31 (also for a file larger
        than any real map). A map that fails to read leaves the map in effect
        before it unchanged. */
    int readMap (const juce::File& file);

    /** No keyboard map in effect any more. */
    static void resetMap();
    static juce::String getMapFileName();

private:
    static void applyToScale (int scaleSlot, const ScalaTuningConverter::ScaleEntries& entries);
    static void applyToOctave (int octaveSlot, const ScalaTuningConverter::OctaveEntries& entries);
};
} // namespace x48061_file
