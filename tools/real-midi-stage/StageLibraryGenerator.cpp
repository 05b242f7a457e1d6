// Writes a library in which every program, scale and octave differs from all
// the others, so that a record stored in the wrong slot shows when two
// libraries are compared record by record.

#include "data/library/LibraryData.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileWriter.h"

#include <iostream>

namespace
{
constexpr int vco1WaveByte = 30;
constexpr int cutoffByte = 50;

x48061_data::LibraryData makeLibrary()
{
    x48061_data::LibraryData library;

    for (int index = 0; index < x48061_data::LibraryData::numPrograms; ++index)
    {
        auto& program = library.getProgram (index);
        auto block = program.getBlock();
        block[vco1WaveByte] = (uint8_t) ((index % 3) << 6);
        block[cutoffByte] = (uint8_t) (index * 2);
        program.setBlock (block.data(), block.size());
        program.setName ("Stage " + juce::String (index + 1).paddedLeft ('0', 3));
    }

    // Every entry of a tuning is shifted by a fraction of its own slot.
    for (int slot = 0; slot < x48061_data::LibraryData::numTuneScales; ++slot)
    {
        auto& scale = library.getTuneScale (slot);

        for (int entry = 0; entry < scale.numEntries; ++entry)
            scale.setFractionHigh (entry, 10 * (slot + 1));
    }

    for (int slot = 0; slot < x48061_data::LibraryData::numTuneOcts; ++slot)
    {
        auto& octave = library.getTuneOct (slot);

        for (int entry = 0; entry < octave.numEntries; ++entry)
            octave.setFractionLow (entry, 20 * (slot + 1) + entry);
    }

    return library;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <output library file>\n";
        return 2;
    }

    const auto library = makeLibrary();
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]));

    if (x48061_file::LibraryFileWriter (&library).write (output) != x48061_file::writeNoError)
    {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }

    return 0;
}
