#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace midi
{
/** Where the port layer reports the failures of the MIDI service, as a line
    "CBWXMidi::<operation>() - <text>". By default the lines are written to the
    debug output in debug builds and dropped in release builds; a handler can be
    installed instead (tests read the lines this way). Callable on any thread. */
class MidiPortTrace
{
public:
    using Handler = std::function<void (const juce::String& line)>;

    /** contextFormat holds one "%s", replaced by text. */
    static void trace (const char* contextFormat, const char* text);

    /** An empty handler puts the default back. */
    static void setHandler (Handler handler);
};
} // namespace midi
