#pragma once

namespace x48061_data
{
/** Told that the tune scale being edited was loaded again or changed. */
class CurrentTuneScaleDataObserver
{
public:
    virtual ~CurrentTuneScaleDataObserver() = default;
    virtual void currentTuneScaleChanged() = 0;
};
} // namespace x48061_data
