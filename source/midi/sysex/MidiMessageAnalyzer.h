#pragma once

#include "midi/sysex/AnalyzedInformation.h"

#include <cstddef>
#include <cstdint>
#include <span>

class CBWXMidiMessage;

namespace x48061_midi
{
/** Classifies an incoming System Exclusive message. Stateless: any number may
    be made; classification never fails and never reads outside the message. */
class MidiMessageAnalyzer
{
public:
    static constexpr size_t programBlockSize = 448;
    static constexpr size_t globalDataSize = 96;
    static constexpr size_t tuneScaleBlockSize = 384;
    static constexpr size_t tuneOctBlockSize = 36;

    /** Recognises the model identifier configured for the device manager. */
    MidiMessageAnalyzer();
    explicit MidiMessageAnalyzer (int productId);

    AnalyzedInformation analyze (std::span<const uint8_t> message) const;
    AnalyzedInformation analyze (const CBWXMidiMessage& message) const;

private:
    AnalyzedInformation analyzeSynthMessage (std::span<const uint8_t> message) const;

    int productId;
};
} // namespace x48061_midi
