#pragma once

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** The value names that the program list shows for the oscillator waves, the
    slider assignment and the microtuning codes. */
class ParameterValueNames
{
public:
    static constexpr int numFactoryTunings = 23;
    static constexpr int numSliderAssignNames = 79;
    static constexpr int numMicrotuningNames = 256;

    /** "Equal Temp" ... "LM003": the factory tunings, also the template names. */
    static const juce::StringArray& getFactoryTuningNames();

    /** Slider assignment values 0 to 78. */
    static const juce::StringArray& getSliderAssignNames();

    /** Names of all 256 values of the program tuning byte. */
    static const juce::StringArray& getMicrotuningNames();

    /** "SQR"/"NOISE" for 0 depending on the oscillator, "TRI", "SAW", else "Invalid!". */
    static juce::String getWaveName (bool isVco1, int value);
};
} // namespace x48061_data
