/*
 * Opens and saves library files through FileAccessProcessor, turns its result codes into exit
 * statuses and notes each success in the history.
 */
#include "application/patchbook/PatchbookLibraryFile.h"

#include "application/FileAccessProcessor.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookHistory.h"

namespace x48061_application
{
int PatchbookLibraryFile::open (const juce::File& file, file::EntryChecksums checksums)
{
    // Zero is success; another result is reported together with the file, and nothing is recorded.
    if (const auto result = FileAccessProcessor (checksums).openLibrary (file); result != 0)
        return PatchbookFailure::read (result, file);

    // Comes after the read because the history takes its records from the library just loaded.
    PatchbookHistory::recordLibraryFile ("opened", file);
    return PatchbookExitStatus::success;
}

file::EntryChecksums PatchbookLibraryFile::checksumsOf (const PatchbookArguments& arguments)
{
    return arguments.hasOption (ignoreChecksumsOption) ? file::EntryChecksums::ignore : file::EntryChecksums::verify;
}

int PatchbookLibraryFile::save (const juce::File& file)
{
    if (const auto result = FileAccessProcessor().saveLibrary (file); result != 0)
        return PatchbookFailure::write (result);

    PatchbookHistory::recordLibraryFile ("saved", file);
    return PatchbookExitStatus::success;
}
} // namespace x48061_application
