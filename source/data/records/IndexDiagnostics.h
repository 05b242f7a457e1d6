#pragma once

namespace x48061_data
{
/** Prints the diagnostic line of an out-of-range record index to the standard
    output. Index errors never fail; they are only reported. */
class IndexDiagnostics
{
public:
    static void print (const char* format, int index);
};
} // namespace x48061_data
