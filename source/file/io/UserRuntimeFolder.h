#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** The user's own folder for files that live only while programs run (the
    single-instance socket, the port locks): $XDG_RUNTIME_DIR/tessarine-patchbook,
    or tessarine-patchbook-UID in the temporary folder when the session has no
    runtime folder. */
class UserRuntimeFolder
{
public:
    static juce::File get();

    /** Creates the folder for its user only. False when it is not a folder of
        the user's own closed to everybody else: another user could plant
        files in it. */
    static bool prepare (const juce::File& folder);

private:
    UserRuntimeFolder() = delete;
};
} // namespace file
