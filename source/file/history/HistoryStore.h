#pragma once

#include "file/history/HistoryEvent.h"

#include <optional>

struct sqlite3;

namespace file
{
/** Every version of every record that passed through the program, in an
    SQLite database that several processes share: each distinct content is
    kept once under the SHA-256 of its kind and bytes, and each event adds one
    snapshot row with a row per record. A database that cannot be opened or
    written leaves the store without one (getProblem() says why); a damaged
    one is moved aside (damagedSuffix) and a new one started. */
class HistoryStore
{
public:
    static constexpr const char* damagedSuffix = ".damaged";

    explicit HistoryStore (const juce::File& databaseFile);
    ~HistoryStore();

    HistoryStore (const HistoryStore&) = delete;
    HistoryStore& operator= (const HistoryStore&) = delete;

    /** $XDG_DATA_HOME/tessarine-patchbook/history.sqlite, ~/.local/share
        when the variable is unset or not absolute. */
    static juce::File getDefaultFile();

    /** Empty while the database works. */
    const juce::String& getProblem() const noexcept { return problem; }

    /** Adds the event in one transaction; false (and a problem) on failure. */
    bool record (const HistoryEvent& event);

    /** One distinct content of one slot. */
    struct Version
    {
        juce::int64 id = 0;
        juce::String kind;
        int number = 0;
        juce::String name;
        juce::String hash;
        juce::String firstSeen;
        juce::String lastSeen;
        juce::String event;
        juce::String file;   ///< empty for the synthesizer
        juce::String device; ///< empty for a file
    };

    struct VersionQuery
    {
        juce::String kind; ///< empty: every kind
        int number = 0;    ///< 0: every slot
        juce::String name; ///< case-insensitive part of the name
        juce::String file; ///< versions seen in this library file
        int limit = -1;    ///< -1: all
    };

    /** Newest first (by last seen). */
    std::vector<Version> findVersions (const VersionQuery& query) const;
    std::optional<HistoryRecord> getVersionRecord (juce::int64 id) const;

    struct Snapshot
    {
        juce::int64 id = 0;
        juce::String time;
        juce::String event;
        juce::String file;
        juce::String device;
        int records = 0;
    };

    /** Newest first. */
    std::vector<Snapshot> findSnapshots() const;
    std::optional<std::vector<HistoryRecord>> getSnapshotRecords (juce::int64 id) const;

private:
    bool open (bool startAgainWhenDamaged);
    bool connect();
    bool execute (const char* sql);
    void fail (const juce::String& what);
    void close();

    juce::File file;
    sqlite3* database = nullptr;
    juce::String problem;
};
} // namespace file
