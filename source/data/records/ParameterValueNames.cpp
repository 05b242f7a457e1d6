/*
 * Builds the lists that turn stored parameter values into display names, where a value is directly
 * the index into its list. Each list is built on the first request and then kept, so the returned
 * references stay valid while the program runs.
 */
#include "data/records/ParameterValueNames.h"

namespace x48061_data
{
namespace
{
juce::String placeholderName (int value)
{
    // Pads to two digits, so 5 becomes "-- 05 --".
    return juce::String::formatted ("-- %02d --", value);
}

juce::StringArray makeSliderAssignNames()
{
    juce::StringArray names;

    // Every index has to exist before the names are set, because StringArray::set() appends when
    // the index lies past the end. Values missing from the table, such as 38 or 41 to 46, keep
    // their placeholder.
    for (int value = 0; value < ParameterValueNames::numSliderAssignNames; ++value)
        names.add (placeholderName (value));

    const std::pair<int, const char*> named[] = {
        { 13, "VCO1 PITCH" }, { 14, "VCO1 SHAPE" }, { 15, "VCO1 OCTAVE" }, { 16, "VCO1 WAVE" },
        { 17, "VCO2 PITCH" }, { 18, "VCO2 SHAPE" }, { 19, "VCO2 OCTAVE" }, { 20, "VCO2 WAVE" },
        { 21, "VCO1 LEVEL" }, { 22, "VCO2 LEVEL" }, { 23, "CUTOFF" }, { 24, "RESONANCE" },
        { 25, "SYNC/RING" }, { 26, "ATTACK" }, { 27, "DECAY" }, { 28, "EG INT" },
        { 29, "EG TYPE" }, { 30, "EG TARGET" }, { 31, "LFO RATE" }, { 32, "LFO INT" },
        { 33, "LFO TARGET" }, { 34, "LFO TYPE" }, { 35, "LFO MODE" }, { 36, "SEQ TRIG" },
        { 37, "DRIVE" }, { 39, "SLIDE" }, { 40, "PORTAMENTO" }, { 47, "VEL TRACK" },
        { 48, "KBD TRACK" }, { 51, "PROGRAM TUNE" }, { 52, "SCALE SET" }, { 53, "TUNING KEY" },
        { 54, "VCO1 OCTAVE" }, { 55, "VCO2 OCTAVE" }, { 56, "PITCH BEND" }, { 57, "GATE TIME" },
    };

    for (const auto& [value, name] : named)
        names.set (value, name);

    return names;
}

juce::StringArray makeMicrotuningNames()
{
    juce::StringArray names (ParameterValueNames::getFactoryTuningNames());

    // The copied factory names already fill indices 0 to 22, so starting at 23 makes each added
    // name land at the index equal to its value. The factory list must therefore hold exactly
    // numFactoryTunings names.
    for (int value = ParameterValueNames::numFactoryTunings; value < ParameterValueNames::numMicrotuningNames; ++value)
    {
        // The user slots count from 1: 128 gives "UserScale1", 133 "UserScale6", 134 "UserOctave1"
        // and 139 "UserOctave6". The other values show their number plus one, padded to three
        // places, so 23 gives "TUNE 24" and 255 gives "TUNE256".
        if (value >= 128 && value <= 133)
            names.add ("UserScale" + juce::String (value - 127));
        else if (value >= 134 && value <= 139)
            names.add ("UserOctave" + juce::String (value - 133));
        else
            names.add (juce::String::formatted ("TUNE%3d", value + 1));
    }

    return names;
}
} // namespace

const juce::StringArray& ParameterValueNames::getFactoryTuningNames()
{
    static const juce::StringArray names { "Equal Temp", "Pure Major", "Pure Minor", "Pythagorean", "Werckmeister",
                                           "Kirnberger", "Slendro", "Pelog", "Ionian", "Dorian", "Aeolian",
                                           "Major Penta", "Minor Penta", "Reverse", "QVX001", "QVX002", "QVX003",
                                           "QVX004", "QVX005", "QVX006", "LM001", "LM002", "LM003" };
    return names;
}

const juce::StringArray& ParameterValueNames::getSliderAssignNames()
{
    static const juce::StringArray names = makeSliderAssignNames();
    return names;
}

const juce::StringArray& ParameterValueNames::getMicrotuningNames()
{
    static const juce::StringArray names = makeMicrotuningNames();
    return names;
}

juce::String ParameterValueNames::getWaveName (bool isVco1, int value)
{
    switch (value)
    {
        // Only value 0 differs between the oscillators; the other waves share their names.
        case 0: return isVco1 ? "SQR" : "NOISE";
        case 1: return "TRI";
        case 2: return "SAW";
        default: return "Invalid!";
    }
}
} // namespace x48061_data
