/*
 * Opens a connection without searching, lets the connection check do the search and run to its
 * end, then prints one report and turns the first failure into the exit status.
 */
#include "application/patchbook/PatchbookDoctorCommand.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookSynthesizerConnection.h"
#include "application/patchbook/PrintableText.h"
#include "midi/discovery/ConnectionCheck.h"
#include "midi/discovery/ConnectionCheckReport.h"

namespace x48061_application
{
int PatchbookDoctorCommand::run (const PatchbookArguments& arguments)
{
    PatchbookSynthesizerConnection connection;

    // The check runs the search itself, to time it.
    if (const auto status = connection.open (arguments, PatchbookSynthesizerConnection::Search::later);
        status != PatchbookExitStatus::success)
        return status;

    x48061_midi::ConnectionCheck check;
    // The callback holds a reference to check, which is valid because runToCompletion returns
    // before check leaves its scope.
    check.onChanged = [&check] { PatchbookConsole::showProgress (check.getProgress(), check.getStatus()); };
    check.runToCompletion();
    PatchbookConsole::endProgress();

    const x48061_midi::ConnectionCheckReport report (check.getSteps());
    PatchbookConsole::printLine (arguments.hasOption ("json") ? PrintableText::toJson (report.toData()) : report.toText());

    // Closed even when the check failed. The check's failure takes precedence in the status:
    // failure code 4 gives 14 whatever close reports, and a close failure shows only after a check
    // without failures.
    const auto closeStatus = connection.close();
    const auto status = PatchbookExitStatus::fromCommunicationResult (check.getFailureCode());
    return status != PatchbookExitStatus::success ? status : closeStatus;
}
} // namespace x48061_application
