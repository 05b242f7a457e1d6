#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** "patchbook doctor": the connection check, printed step by step or, with
    --json, as data. Exit status 0 when no step failed, else 10 + the result
    code of the first failed step. */
class PatchbookDoctorCommand
{
public:
    static int run (const PatchbookArguments& arguments);
};
} // namespace x48061_application
