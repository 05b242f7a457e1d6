#pragma once

namespace x48061_data
{
/** Told that the tune octave being edited was loaded again or changed. */
class CurrentTuneOctDataObserver
{
public:
    virtual ~CurrentTuneOctDataObserver() = default;
    virtual void currentTuneOctChanged() = 0;
};
} // namespace x48061_data
