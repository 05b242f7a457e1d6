/*
 * Picks the path of a per-user runtime folder and, as a separate step, creates and checks it.
 * Getting the path touches nothing on disk, so prepare has to succeed before files are put there.
 */
#include "file/io/UserRuntimeFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{
juce::File UserRuntimeFolder::get()
{
    if (const auto* runtime = std::getenv ("XDG_RUNTIME_DIR"); runtime != nullptr && juce::File::isAbsolutePath (runtime))
        return juce::File (runtime).getChildFile ("tessarine-patchbook");

    // The temporary folder is shared between users, so the user id keeps their folders apart.
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("tessarine-patchbook-" + juce::String ((int) ::getuid()));
}

bool UserRuntimeFolder::prepare (const juce::File& folder)
{
    // The result of mkdir is ignored because the folder may already exist; the check below
    // decides. lstat does not follow links, so a link to a folder fails, as does mode 0750, since
    // 0750 & 077 is 050.
    const auto path = folder.getFullPathName().toStdString();
    ::mkdir (path.c_str(), 0700);

    struct stat status {};
    return ::lstat (path.c_str(), &status) == 0 && S_ISDIR (status.st_mode) && status.st_uid == ::getuid()
        && (status.st_mode & 077) == 0;
}
} // namespace file
