#pragma once

namespace x48061_data
{
class ProgramData;
class TuneScaleData;
class TuneOctData;

/** What the current program and tuning objects need from the synthesizer
    communication: whether a command's exchange is running, and handing over
    the record being edited for live listening. The communication manager
    implements it and registers itself with LiveTransmission. Implementations
    take their own copy of the record; they may be called on the message
    thread only. */
class LiveTransmissionTarget
{
public:
    virtual ~LiveTransmissionTarget() = default;

    virtual bool isCommunicating() const = 0;
    virtual void transmitCurrentProgram (const ProgramData& program) = 0;
    virtual void transmitCurrentTuneScale (const TuneScaleData& scale) = 0;
    virtual void transmitCurrentTuneOct (const TuneOctData& octave) = 0;
};
} // namespace x48061_data
