/*
 * Forwards live-listening requests to one registered receiver, held in a file-local pointer that
 * all functions here share without a lock. The pointer does not own its target, so a target has to
 * be removed before it is destroyed.
 */
#include "data/current/LiveTransmission.h"

namespace x48061_data
{
namespace
{
LiveTransmissionTarget* activeTarget = nullptr;
}

void LiveTransmission::setTarget (LiveTransmissionTarget* target) noexcept
{
    activeTarget = target;
}

void LiveTransmission::removeTarget (LiveTransmissionTarget* target) noexcept
{
    // The comparison keeps a target that was already replaced by another one from detaching its
    // successor.
    if (activeTarget == target)
        activeTarget = nullptr;
}

LiveTransmissionTarget* LiveTransmission::getTarget() noexcept
{
    return activeTarget;
}

bool LiveTransmission::isCommunicating()
{
    return activeTarget != nullptr && activeTarget->isCommunicating();
}

void LiveTransmission::transmitCurrentProgram (const ProgramData& program)
{
    if (activeTarget != nullptr)
        activeTarget->transmitCurrentProgram (program);
}

void LiveTransmission::transmitCurrentTuneScale (const TuneScaleData& scale)
{
    if (activeTarget != nullptr)
        activeTarget->transmitCurrentTuneScale (scale);
}

void LiveTransmission::transmitCurrentTuneOct (const TuneOctData& octave)
{
    if (activeTarget != nullptr)
        activeTarget->transmitCurrentTuneOct (octave);
}
} // namespace x48061_data
