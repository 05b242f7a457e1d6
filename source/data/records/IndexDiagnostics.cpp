/*
 * Writes one line and flushes it at once; the format must contain exactly one int conversion.
 */
#include "data/records/IndexDiagnostics.h"

#include <cstdio>

namespace x48061_data
{
void IndexDiagnostics::print (const char* format, int index)
{
    std::printf (format, index);
    std::fflush (stdout);
}
} // namespace x48061_data
