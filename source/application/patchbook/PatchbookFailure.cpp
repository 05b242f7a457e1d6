/*
 * Turns each kind of failure into lines on standard error and a matching exit status, so that a
 * command can report and return in one statement. Result codes go through the message tables for
 * the text and through PatchbookExitStatus for the number. The read variant that takes a file
 * first looks at the file itself, because its state can explain the failure better than the code
 * does.
 */
#include "application/patchbook/PatchbookFailure.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/FileErrorMessages.h"
#include "file/io/FileResultCodes.h"
#include "file/zip/ZipLibraryFileReader.h"

#include <unistd.h>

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

int PatchbookFailure::read (int code, const juce::File& file)
{
    const auto name = "\"" + file.getFullPathName() + "\"";
    const auto missing = ! file.exists();
    const auto regular = file::BoundedFileReader::isRegularFile (file);

    // The caller's code is reported only for a regular file that this process may read. In all
    // other cases it is replaced below by the code for a file that cannot be opened, so the status
    // is then 31 whatever code came in.
    if (! missing && regular && ::access (file.getFullPathName().toRawUTF8(), R_OK) == 0)
    {
        const auto status = read (code);

        // The file is examined again only after a failed decompression, to name the entries
        // concerned. If none is found, the general message stands alone.
        if (code == x48061_file::readErrorFailedToUncompressZipFile)
            if (const auto damaged = x48061_file::ZipLibraryFileReader::findDamagedEntries (file); ! damaged.isEmpty())
                PatchbookConsole::printErrorLine (name + ": these entries do not match their checksums: " + damaged.joinIntoString (", ")
                                                  + " (--ignore-checksums reads the file as it is)");

        return status;
    }

    PatchbookConsole::printErrorLine (x48061_file::FileErrorMessages::getReadErrorMessage (x48061_file::readErrorOpenFile));
    // Picks the reason in order: missing, then unreadable, then not a regular file. A directory is
    // reported as unreadable, while a pipe or device gets the last text.
    PatchbookConsole::printErrorLine (name + (missing ? ": the file does not exist."
                                              : (regular || file.isDirectory() ? ": the file cannot be read." : ": it is not a regular file.")));
    return PatchbookExitStatus::fromReadResult (x48061_file::readErrorOpenFile);
}

int PatchbookFailure::write (int code)
{
    PatchbookConsole::printErrorLine (x48061_file::FileErrorMessages::getWriteErrorMessage (code));
    return PatchbookExitStatus::fromWriteResult (code);
}

int PatchbookFailure::communication (int code, const juce::String& message, const juce::String& detail, const juce::String& record)
{
    PatchbookConsole::printErrorLine (message);

    // A cancel's detail is its message again.
    if (detail.isNotEmpty() && detail != message)
        PatchbookConsole::printErrorLine (detail);

    // An empty record prints nothing, and blank lines within one are dropped. The status depends
    // on the code alone: code 3 gives 13.
    for (const auto& line : juce::StringArray::fromLines (record))
        if (line.isNotEmpty())
            PatchbookConsole::printErrorLine (line);

    return PatchbookExitStatus::fromCommunicationResult (code);
}

int PatchbookFailure::fileInUse (const juce::File& file)
{
    PatchbookConsole::printErrorLine ("patchbook: \"" + file.getFullPathName()
                                      + "\" is in use by another program; try again when it has ended.");
    return PatchbookExitStatus::fileInUse;
}

// Shares status 3 with fileInUse, so a script sees "in use" for both and only the message tells
// them apart.
int PatchbookFailure::portsInUse (const juce::String& message)
{
    PatchbookConsole::printErrorLine (message);
    return PatchbookExitStatus::portsInUse;
}
} // namespace x48061_application
