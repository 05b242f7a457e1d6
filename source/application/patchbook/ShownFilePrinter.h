#pragma once

#include "application/patchbook/ShownFileRecords.h"

namespace x48061_application
{
/** Turns the records of a file into the text of "patchbook show": a readable
    listing, or one JSON object for scripts. */
class ShownFilePrinter
{
public:
    static juce::String toText (const ShownFileRecords& records);
    static juce::String toJson (const ShownFileRecords& records);

    /** The value texts of the program list: name, VCO1 wave, VCO2 wave,
        slider assign and microtuning. */
    struct ProgramTexts
    {
        juce::String name, vco1Wave, vco2Wave, sliderAssign, microtuning;
    };

    static ProgramTexts getProgramTexts (const x48061_data::ProgramData& program);

private:
    static juce::var programToJson (int number, const x48061_data::ProgramData& program);
    template <typename Tuning>
    static juce::var tuningToJson (int number, const Tuning& tuning);
    static juce::var presetToJson (const x48061_data::PresetInformation& information);
};
} // namespace x48061_application
