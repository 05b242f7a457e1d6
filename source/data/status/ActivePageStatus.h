#pragma once

#include "data/library/Singleton.h"

namespace x48061_data
{
/** Which page of the main window was used last: the program page (the
    start) or the microtuning page. The program list marks the program page
    when its tab becomes current, the tuning editor the microtuning page.
    Tunings are sent to the synthesizer live only while the microtuning page
    is active; programs are sent regardless. */
class ActivePageStatus : public Singleton<ActivePageStatus>
{
public:
    void setProgramPageActive() noexcept { microtuningPageActive = false; }
    void setMicrotuningPageActive() noexcept { microtuningPageActive = true; }

    bool isProgramPageActive() const noexcept { return ! microtuningPageActive; }
    bool isMicrotuningPageActive() const noexcept { return microtuningPageActive; }

private:
    friend class Singleton<ActivePageStatus>;
    ActivePageStatus() = default;

    bool microtuningPageActive = false;
};
} // namespace x48061_data
