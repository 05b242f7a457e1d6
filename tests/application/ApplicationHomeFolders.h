#pragma once

#include "ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <sys/stat.h>

namespace test
{
/** Gives an application started by a test its own home ("home") and private
    runtime folder ("runtime") inside the test's folder, in English, so that
    it neither reads nor writes the user's own and meets no other instance.
    False when a folder cannot be made. */
inline bool useOwnHomeAndRuntimeFolders (const TemporaryFolder& folder, ScopedEnvironment& environment)
{
    const auto home = folder.getFile ("home");
    const auto runtime = folder.getFile ("runtime");

    if (! home.createDirectory() || ! runtime.createDirectory())
        return false;

    ::chmod (runtime.getFullPathName().toRawUTF8(), 0700);
    environment.set ("HOME", home.getFullPathName().toStdString());
    environment.set ("XDG_RUNTIME_DIR", runtime.getFullPathName().toStdString());
    environment.setLocale ("LANG", "en_US.UTF-8");
    return true;
}
} // namespace test
