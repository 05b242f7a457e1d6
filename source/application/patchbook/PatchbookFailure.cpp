#include "application/patchbook/PatchbookFailure.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "file/FileErrorMessages.h"

namespace x48061_application
{
int PatchbookFailure::usage (const juce::String& reason)
{
    PatchbookConsole::printErrorLine ("patchbook: " + reason);
    PatchbookConsole::printErrorLine ("Try 'patchbook --help' for the commands and their options.");
    return PatchbookExitStatus::usageError;
}

int PatchbookFailure::read (int code)
{
    PatchbookConsole::printErrorLine (x48061_file::FileErrorMessages::getReadErrorMessage (code));
    return PatchbookExitStatus::fromReadResult (code);
}

int PatchbookFailure::write (int code)
{
    PatchbookConsole::printErrorLine (x48061_file::FileErrorMessages::getWriteErrorMessage (code));
    return PatchbookExitStatus::fromWriteResult (code);
}

int PatchbookFailure::communication (int code, const juce::String& message, const juce::String& detail)
{
    PatchbookConsole::printErrorLine (message);

    if (detail.isNotEmpty())
        PatchbookConsole::printErrorLine (detail);

    return PatchbookExitStatus::fromCommunicationResult (code);
}
} // namespace x48061_application
