#pragma once

namespace x48061_data
{
/** Told that another program became current, or that the current one changed. */
class CurrentProgramDataObserver
{
public:
    virtual ~CurrentProgramDataObserver() = default;
    virtual void currentProgramChanged() = 0;
};
} // namespace x48061_data
