#pragma once

#include "data/library/Singleton.h"

#include <juce_data_structures/juce_data_structures.h>

namespace application
{
/** The one undo manager of the application: every change of library data is
    an undoable action performed inside a named transaction on it. */
class ApplicationUndoManager : public juce::UndoManager, public Singleton<ApplicationUndoManager>
{
public:
    static constexpr int maxUnits = 2000000;
    static constexpr int minTransactionsToKeep = 20;

    /** The limits that start-up sets. */
    void applyApplicationLimits() { setMaxNumberOfStoredUnits (maxUnits, minTransactionsToKeep); }

private:
    friend class Singleton<ApplicationUndoManager>;
    ApplicationUndoManager() = default;
};
} // namespace application
