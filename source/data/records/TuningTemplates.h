#pragma once

#include "data/records/ParameterValueNames.h"
#include "data/records/TuneScaleData.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** The 23 built-in tunings that a user scale or octave can start from: the
    same factory tunings, in the same order, that a program selects with the
    codes 0 to 22. Each is a complete tune scale block, entry k the tuning of
    MIDI note k. */
class TuningTemplates
{
public:
    static constexpr int numTemplates = ParameterValueNames::numFactoryTunings;

    static bool isValidIndex (int index) noexcept { return index >= 0 && index < numTemplates; }

    /** The block of template 0 to 22. */
    static const x48061_data::TuneScaleData::Block& getTemplate (int index);

    /** "Equal Temp" ... "LM003". */
    static const juce::StringArray& getNames();
};
} // namespace x48061_data
