#pragma once

#include "application/patchbook/PatchbookArguments.h"
#include "file/history/HistoryRecord.h"

#include <functional>
#include <vector>

namespace x48061_application
{
/** The synthesizer commands of the Synth menu, run through the communication
    manager exactly as the menu runs them, on the library file given. A command
    that receives writes the file back only after it succeeded. Each returns
    the exit status. */
class PatchbookSynthesizerCommands
{
public:
    static int receiveAll (const PatchbookArguments& arguments);
    static int writeAll (const PatchbookArguments& arguments);
    static int receivePrograms (const PatchbookArguments& arguments);
    static int writePrograms (const PatchbookArguments& arguments);
    static int receiveTuning (const PatchbookArguments& arguments);
    static int writeTuning (const PatchbookArguments& arguments);
    static int sendTuning (const PatchbookArguments& arguments);

private:
    struct Steps
    {
        /** LIB to open first; none for receive-all. */
        bool opensLibrary = true;
        /** Write the library back to the first argument after success. */
        bool savesLibrary = false;
        std::function<int()> prepare;
        std::function<void()> communicate;
        /** "received" or "written", and the records that went across. */
        const char* exchange = nullptr;
        std::function<std::vector<file::HistoryRecord>()> exchangedRecords;
    };

    static int runCommand (const PatchbookArguments& arguments, const Steps& steps);
    static int selectPrograms (const PatchbookArguments& arguments);
    static int selectTuning (const PatchbookArguments& arguments, int& slot);
    static std::vector<file::HistoryRecord> selectedProgramRecords();
};
} // namespace x48061_application
