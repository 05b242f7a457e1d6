/*
 * Hands opening and saving of a library to FileAccessProcessor and turns its result, zero for
 * success, into an exit status after reporting a failure.
 */
#include "application/patchbook/PatchbookLibraryFile.h"

#include "application/FileAccessProcessor.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"

namespace x48061_application
{
int PatchbookLibraryFile::open (const juce::File& file)
{
    // The file goes along so that the message can name one that is missing or unreadable.
    if (const auto result = FileAccessProcessor().openLibrary (file); result != 0)
        return PatchbookFailure::read (result, file);

    return PatchbookExitStatus::success;
}

int PatchbookLibraryFile::save (const juce::File& file)
{
    if (const auto result = FileAccessProcessor().saveLibrary (file); result != 0)
        return PatchbookFailure::write (result);

    return PatchbookExitStatus::success;
}
} // namespace x48061_application
