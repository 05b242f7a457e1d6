#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** The installed preset packs: list them and install one, in the same preset
    folder the application uses. As at the application's start, the factory
    pack is installed first when no pack is installed at all. */
class PatchbookPresetCommands
{
public:
    static int list (const PatchbookArguments& arguments);
    static int install (const PatchbookArguments& arguments);

private:
    static void installFactoryPresetIfNoneInstalled();
};
} // namespace x48061_application
