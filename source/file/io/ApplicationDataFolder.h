#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** The folder of the user's application data: the preferences, the debug and
    developer switches and the installed preset packs, in
    ~/.config/VELM/VELM tessarine Patchbook. Tests redirect it to a folder of
    their own; the redirection is set on the message thread before other
    threads run. */
class ApplicationDataFolder
{
public:
    /** The redirected folder when one is set, otherwise the user's own; not
        created here. */
    static juce::File get();

    /** Redirects the folder; an empty File goes back to the user's own. */
    static void setOverride (const juce::File& folder);

private:
    ApplicationDataFolder() = delete;
};
} // namespace file
