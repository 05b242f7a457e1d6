#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** The MIDI port commands: the list of ports of the active MIDI service and
    the device search. Each returns the exit status. */
class PatchbookPortCommands
{
public:
    static int listPorts (const PatchbookArguments& arguments);
    static int scan (const PatchbookArguments& arguments);
};
} // namespace x48061_application
