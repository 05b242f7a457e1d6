#pragma once

#include "data/status/DataEditStatusListener.h"
#include "data/library/ListenerHolder.h"
#include "data/library/Singleton.h"

#include <juce_events/juce_events.h>

#include <cstdint>

namespace application
{
/** Whether the library differs from what was last opened, saved or created.
    Every state the library passes through on the undo history has an id; the
    library is unmodified exactly while it is in the state it was last saved
    or opened in, so undoing past a save marks it modified again and redoing
    back to it clears the mark. The window title shows it. */
class DataEditStatus : public Singleton<DataEditStatus>,
                       public ListenerHolder<DataEditStatusListener>,
                       private juce::AsyncUpdater
{
public:
    using StateId = std::uint64_t;

    /** false: the library's state now is the saved one (a save, open or new
        document); true: modified whatever undo does, until the next save. */
    void setModified (bool shouldBeModified);
    bool isModified() const noexcept { return modified; }

    /** The state the library is in. */
    StateId getState() const noexcept { return state; }
    /** An id that no state has had before, for a change about to be made. */
    StateId makeNewState() noexcept { return ++lastIssuedState; }
    /** The library has changed into a state (an action performed, undone or
        redone); notifies when that changes whether it is modified. */
    void enterState (StateId newState);

private:
    friend class Singleton<DataEditStatus>;
    DataEditStatus() = default;
    ~DataEditStatus() override { cancelPendingUpdate(); }

    /** No state ever has this id: the saved state is out of reach. */
    static constexpr StateId unreachable = ~StateId {};

    void update();
    void handleAsyncUpdate() override;

    StateId state = 0;
    StateId savedState = 0;
    StateId lastIssuedState = 0;
    bool modified = false;
};
} // namespace application
