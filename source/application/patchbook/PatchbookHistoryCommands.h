#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** The commands that read the sound history: list its versions and
    snapshots, put a version back into a library, write a snapshot as a
    library. Each returns the exit status. */
class PatchbookHistoryCommands
{
public:
    static int history (const PatchbookArguments& arguments);
    static int restore (const PatchbookArguments& arguments);
    static int restoreSnapshot (const PatchbookArguments& arguments);
};
} // namespace x48061_application
