/*
 * Installs a process-wide ALSA error handler that formats each error and writes it to the port
 * trace; on platforms other than Linux and BSD, install does nothing.
 */
#include "midi/port/AlsaErrorTrace.h"

#include "midi/port/MidiPortTrace.h"

#include <juce_core/juce_core.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#if JUCE_LINUX || JUCE_BSD
 #include <alsa/asoundlib.h>
#endif

namespace midi
{
namespace
{
#if JUCE_LINUX || JUCE_BSD
void traceAlsaError (const char*, int, const char* function, int, const char* format, ...)
{
    // vsnprintf cuts longer messages to 511 characters and the terminating zero.
    char text[512];
    va_list arguments;
    va_start (arguments, format);
    std::vsnprintf (text, sizeof (text), format, arguments);
    va_end (arguments);
    MidiPortTrace::trace ("ALSA - %s", (juce::String (function) + "(): " + juce::String (text)).toRawUTF8());
}
#endif
} // namespace

void AlsaErrorTrace::install()
{
   #if JUCE_LINUX || JUCE_BSD
    static std::once_flag installed;
    std::call_once (installed, [] { snd_lib_error_set_handler (traceAlsaError); });
   #endif
}
} // namespace midi
