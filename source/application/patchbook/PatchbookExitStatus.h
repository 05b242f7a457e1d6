#pragma once

namespace x48061_application
{
/** The exit statuses of the command-line tool. A failure's status tells its
    family and its result code, so that scripts can react to it. */
struct PatchbookExitStatus
{
    static constexpr int success = 0;
    static constexpr int usageError = 2;
    /** The memory file of --virtual=FILE is held by another running program. */
    static constexpr int fileInUse = 3;
    /** The synthesizer's ports are held by another running program of ours. */
    static constexpr int portsInUse = 3;

    static constexpr int communicationBase = 10;
    static constexpr int readBase = 30;
    static constexpr int writeBase = 70;

    static constexpr int fromCommunicationResult (int code) noexcept { return code == 0 ? success : communicationBase + code; }
    static constexpr int fromReadResult (int code) noexcept { return code == 0 ? success : readBase + code; }
    static constexpr int fromWriteResult (int code) noexcept { return code == 0 ? success : writeBase + code; }
};
} // namespace x48061_application
