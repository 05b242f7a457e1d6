/*
 * Creates a uniquely named folder and, at destruction, clears read-only flags recursively before
 * deleting it.
 */
#include "support/TemporaryFolder.h"

namespace test
{
TemporaryFolder::TemporaryFolder()
    : folder (juce::File::createTempFile ("patchbook-test"))
{
    folder.createDirectory();
}

TemporaryFolder::~TemporaryFolder()
{
    folder.setReadOnly (false, true);
    folder.deleteRecursively();
}
} // namespace test
