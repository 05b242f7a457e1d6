#pragma once

#include "data/current/LiveTransmissionTarget.h"

namespace x48061_data
{
/** The one place where the sound data model reaches the live transmission of
    the synthesizer communication. The communication manager registers itself
    as the target; until then (and in a headless tool without MIDI) requests
    are dropped and nothing counts as communicating. */
class LiveTransmission
{
public:
    /** Makes target the receiver of all requests; nullptr detaches. */
    static void setTarget (LiveTransmissionTarget* target) noexcept;
    /** Detaches target if it is the registered one (for its destructor). */
    static void removeTarget (LiveTransmissionTarget* target) noexcept;
    static LiveTransmissionTarget* getTarget() noexcept;

    static bool isCommunicating();
    static void transmitCurrentProgram (const ProgramData& program);
    static void transmitCurrentTuneScale (const TuneScaleData& scale);
    static void transmitCurrentTuneOct (const TuneOctData& octave);
};
} // namespace x48061_data
