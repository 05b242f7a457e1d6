#pragma once

namespace ui
{
/** Told when the programs selected in the program list have changed. */
class SelectedProgramStatusObserver
{
public:
    virtual ~SelectedProgramStatusObserver() = default;
    virtual void selectedProgramsChanged() = 0;
};
} // namespace ui
