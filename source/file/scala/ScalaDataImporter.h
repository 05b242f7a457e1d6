#pragma once

#include "file/io/FileReader.h"
#include "file/scala/ScalaTuningConverter.h"

#include <cstdint>
#include <vector>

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

    /** Published scale and map files are under 200 KB; even a scale of 512
        pitches with a comment on every line stays far below that. 4 MB is
        twenty times the largest real file, so none is refused, while a huge
        or endless file costs neither the memory nor the time to read it. */
    static constexpr juce::int64 maxFileBytes = 4 * 1024 * 1024;

    /** No keyboard map in effect any more. */
    static void resetMap();
    static juce::String getMapFileName();

    /** Why the last scale import left the map out (the map is for scales of
        another size), in the current language; empty when it used the map in
        effect or there was none. */
    static juce::String getUnusedMapNote();

private:
    /** The bytes of a Scala file within the size bound; the open error, or
        the given code for a file that is too large, otherwise. */
    static int loadBytes (const juce::File& file, int tooLargeCode, std::vector<uint8_t>& bytes);
    static void applyToScale (int scaleSlot, const ScalaTuningConverter::ScaleEntries& entries);
    static void applyToOctave (int octaveSlot, const ScalaTuningConverter::OctaveEntries& entries);
};
} // namespace x48061_file
