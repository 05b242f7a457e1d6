#pragma once

#include "data/LibraryData.h"

#include <juce_data_structures/juce_data_structures.h>

namespace x48061_action
{
/** Base of the undoable changes of the library. Each action remembers whether
    the library counted as modified before it ran, so that undoing the first
    change after a save makes the library unmodified again. */
class LibraryAction : public juce::UndoableAction
{
public:
    bool getWasModified() const noexcept { return wasModified; }

protected:
    static x48061_data::LibraryData& getLibrary();

    /** Remembers the modified state before the change. */
    void rememberModified();
    /** Marks the library modified. */
    static void setModified();
    /** Makes the library unmodified again when it was so before the change. */
    void restoreModified() const;

    bool wasModified = false;
};
} // namespace x48061_action
