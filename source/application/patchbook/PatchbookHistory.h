#pragma once

#include "application/patchbook/ShownFileRecords.h"
#include "file/history/HistoryStore.h"

#include <memory>

namespace x48061_application
{
/** What the tool adds to the sound history: every record of a library file it
    opens or saves, every record it exchanges with the synthesizer. Recording
    is off with --no-history or the preference KeepHistory = 0; a history that
    cannot be kept prints one warning and never stops a command. */
class PatchbookHistory
{
public:
    static constexpr const char* noHistoryOption = "no-history";
    static constexpr const char* keepHistoryKey = "KeepHistory";

    static void setEnabled (bool shouldRecord) noexcept;

    static void recordLibraryFile (const char* event, const juce::File& file);
    /** The records of a library file that "show" read. */
    static void recordShownLibrary (const juce::File& file, const ShownFileRecords& records);
    static void recordExchange (const char* event, std::vector<file::HistoryRecord> records);

    /** The 100 programs, 6 scales and 6 octaves of the library. */
    static std::vector<file::HistoryRecord> getLibraryRecords();
    static file::HistoryRecord getProgramRecord (int index);
    /** A tuning slot as the tuning editor numbers it (0 to 5 octaves, 6 to 11 scales). */
    static file::HistoryRecord getTuningRecord (int slot);

    /** The store for reading it; its problem tells why it cannot be read. */
    static std::unique_ptr<file::HistoryStore> openForReading();

private:
    static void record (const file::HistoryEvent& event);
};
} // namespace x48061_application
