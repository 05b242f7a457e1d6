#include <juce_events/juce_events.h>

namespace
{
/** JUCE turns on Xlib's thread support and installs its X error handlers
    only in a standalone application; without them an X error that the
    application shrugs off (a window-manager atom missing on a bare test
    display) ends the process. The windows of these tests get the same
    treatment as the application's: the process counts as standalone before
    the first window is made. */
const bool standalone = []
{
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    return true;
}();
} // namespace
