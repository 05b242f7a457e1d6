// Writes the factory preset pack that the application installs on first
// start: 80 programs of its own with names and varied settings, followed by
// 20 initial programs. The pack depends on nothing but this file, so every
// build embeds the same bytes.

#include "data/library/PresetData.h"
#include "file/io/FileResultCodes.h"
#include "file/presets/PresetFileWriter.h"

#include <array>
#include <iostream>

namespace
{
constexpr int numFactoryPrograms = 80;

constexpr std::array<const char*, 16> characters { "Warm", "Bright", "Hollow", "Glass", "Dusty", "Round",
                                                  "Sharp", "Deep", "Soft", "Wide", "Thin", "Dark",
                                                  "Sweet", "Raw", "Clear", "Fuzzy" };
constexpr std::array<const char*, 5> roles { "Bass", "Lead", "Pad", "Pluck", "Brass" };

/** Byte 30 and 31 select the oscillator waves in their top bits. */
constexpr std::array<uint8_t, 3> waves { 0x00, 0x40, 0x80 };
constexpr int vco1WaveByte = 30;
constexpr int vco2WaveByte = 31;
constexpr int sliderAssignByte = 42;
constexpr int numSliderAssignments = 79;
constexpr int numFactoryTunings = 23;

x48061_data::ProgramData makeProgram (int index)
{
    x48061_data::ProgramData program;
    auto block = program.getBlock();

    block[vco1WaveByte] = waves[(size_t) (index % 3)];
    block[vco2WaveByte] = waves[(size_t) ((index / 3) % 3)];
    block[sliderAssignByte] = (uint8_t) ((index * 7) % numSliderAssignments);
    block[x48061_data::ProgramData::tuningCodeOffset] = (uint8_t) (index % 4 == 3 ? (index / 4) % numFactoryTunings : 0);
    program.setBlock (block.data(), block.size());

    // Sixteen characters times five roles: 80 different names of at most 12 letters.
    program.setName (juce::String (characters[(size_t) (index % 16)]) + " " + roles[(size_t) (index / 16)]);
    return program;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <output file>\n";
        return 2;
    }

    x48061_data::PresetData pack;
    x48061_data::PresetInformation information;
    information.DataID = "Factory Preset";
    information.Name = "Factory Preset";
    information.Version = 1;
    information.NumOfProg = numFactoryPrograms;
    information.Date = "2016/11/09";
    information.Copyright = "VELM";
    pack.setInformation (information);

    for (int i = 0; i < numFactoryPrograms; ++i)
        pack.getProgram (i) = makeProgram (i);

    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto result = x48061_file::PresetFileWriter (&pack).write (output);

    if (result != x48061_file::writeNoError)
    {
        std::cerr << "could not write " << output.getFullPathName() << ": code " << result << "\n";
        return 1;
    }

    return 0;
}
