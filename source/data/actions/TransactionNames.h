/*
 * Holds the constant strings passed to beginNewTransaction, which groups the actions performed
 * after it into one undo step. Sharing them here keeps the spelling the same wherever a
 * transaction is opened or its name is compared.
 */
#pragma once

namespace x48061_action
{
/** The names of the undo transactions that change the library. */
struct TransactionNames
{
    static constexpr const char* pasteProgramData = "PasteProgramData";
    static constexpr const char* cutProgramData = "CutProgramData";
    static constexpr const char* clearProgramData = "ClearProgramData";
    static constexpr const char* pasteProgramName = "PasteProgramName";
    static constexpr const char* pasteProgramTuning = "PasteProgramTuning";
    static constexpr const char* dragCopy = "DragCopy";
    static constexpr const char* dragCopyPreset = "DragCopyPreset";
    static constexpr const char* dragInsert = "DragInsert";
    static constexpr const char* loadProgram = "LoadProgram";
    static constexpr const char* loadTuneScale = "LoadTuneScale";
    static constexpr const char* loadTuneOct = "LoadTuneOct";
    // Also used when a tuning template is applied to a scale, not just for a paste.
    static constexpr const char* pasteTuneScale = "PasteTuneScale";
    // Also used when a tuning template is applied to an octave.
    static constexpr const char* pasteTuneOct = "PasteTuneOct";
    // The receive names contain spaces, unlike those above, so a comparison must use the exact
    // spelling.
    static constexpr const char* receiveLibrary = "Receive Library";
    static constexpr const char* receiveSelectedPrograms = "Receive Selected Programs";
    static constexpr const char* receiveTuneScale = "Receive Tune Scale";
    static constexpr const char* receiveTuneOct = "Receive Tune Oct";
};
} // namespace x48061_action
