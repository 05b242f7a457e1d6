#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** The commands that only read and write files: show, new,
    import-tone-drafter and make-preset. Each returns the exit status. */
class PatchbookFileCommands
{
public:
    static int show (const PatchbookArguments& arguments);
    static int newLibrary (const PatchbookArguments& arguments);
    static int importToneDrafter (const PatchbookArguments& arguments);
    static int makePreset (const PatchbookArguments& arguments);
};
} // namespace x48061_application
