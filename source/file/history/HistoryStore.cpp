/*
 * Keeps the history of records in an SQLite database. The constructor opens it, creates the tables
 * where needed and replaces a damaged file once; if that fails, database stays null and problem
 * tells why. record stores an event in one transaction: a snapshot row, then for each record its
 * content, its version and a row that ties them together. The find and get methods read these
 * tables through Statement, which reports an error on step when it could not be prepared, so
 * without a database they return empty results.
 */
#include "file/history/HistoryStore.h"

#include "file/history/Sha256.h"

#include <sqlite3.h>

#include <ctime>

namespace file
{
namespace
{
constexpr int busyTimeoutMs = 10000;
constexpr int maxOpenAttempts = 50;

// Run on each connect, hence IF NOT EXISTS. The same content in two slots is one row in contents
// but two in versions, as a version is unique by kind, number and hash. The name is not part of
// that key: versions keeps the first name seen, while records keeps the name each event had.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS contents (hash TEXT PRIMARY KEY, kind TEXT NOT NULL, bytes BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS snapshots (id INTEGER PRIMARY KEY, time TEXT NOT NULL, event TEXT NOT NULL,"
    " file TEXT, device TEXT, channel INTEGER);"
    "CREATE TABLE IF NOT EXISTS versions (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, number INTEGER NOT NULL,"
    " hash TEXT NOT NULL, name TEXT NOT NULL, first_snapshot INTEGER NOT NULL, first_seen TEXT NOT NULL,"
    " last_seen TEXT NOT NULL, UNIQUE (kind, number, hash));"
    "CREATE TABLE IF NOT EXISTS records (snapshot INTEGER NOT NULL, kind TEXT NOT NULL, number INTEGER NOT NULL,"
    " name TEXT NOT NULL, hash TEXT NOT NULL, version INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS records_snapshot ON records (snapshot);"
    "CREATE INDEX IF NOT EXISTS records_version ON records (version);"
    "CREATE INDEX IF NOT EXISTS versions_last_seen ON versions (last_seen);";

/** A prepared statement that is finalised when it goes. */
class Statement
{
public:
    // A failed prepare leaves statement null, which step turns into an error, so callers need only
    // check the result of step.
    Statement (sqlite3* database, const char* sql)
    {
        if (database != nullptr)
            sqlite3_prepare_v2 (database, sql, -1, &statement, nullptr);
    }

    ~Statement() { sqlite3_finalize (statement); }

    // A copy would finalise the same statement twice.
    Statement (const Statement&) = delete;
    Statement& operator= (const Statement&) = delete;

    bool isValid() const noexcept { return statement != nullptr; }

    Statement& bind (int index, const juce::String& text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go before the statement
        // runs.
        sqlite3_bind_text (statement, index, text.toRawUTF8(), -1, SQLITE_TRANSIENT);
        return *this;
    }

    // An absent file or device is stored as NULL, which text() reads back as an empty string.
    Statement& bindOrNull (int index, const juce::String& text)
    {
        if (text.isEmpty())
            sqlite3_bind_null (statement, index);
        else
            bind (index, text);
        return *this;
    }

    Statement& bind (int index, juce::int64 value)
    {
        sqlite3_bind_int64 (statement, index, value);
        return *this;
    }

    Statement& bind (int index, const juce::MemoryBlock& bytes)
    {
        sqlite3_bind_blob (statement, index, bytes.getData(), (int) bytes.getSize(), SQLITE_TRANSIENT);
        return *this;
    }

    /** Ready to run again with new values. */
    void reset() { sqlite3_reset (statement); }

    /** SQLITE_ROW, SQLITE_DONE or an error. */
    int step() { return statement != nullptr ? sqlite3_step (statement) : SQLITE_ERROR; }

    juce::String text (int column) const
    {
        const auto* value = sqlite3_column_text (statement, column);
        return value != nullptr ? juce::String::fromUTF8 (reinterpret_cast<const char*> (value)) : juce::String();
    }

    juce::int64 number (int column) const { return sqlite3_column_int64 (statement, column); }

    juce::MemoryBlock blob (int column) const
    {
        // Braces evaluate from left to right, so the blob is fetched before its size. The block
        // copies the bytes, since SQLite's pointer does not outlast the next step.
        return { sqlite3_column_blob (statement, column), (size_t) sqlite3_column_bytes (statement, column) };
    }

private:
    sqlite3_stmt* statement = nullptr;
};

// Fixed-width UTC text sorts in order of time, which the ordering by last_seen in findVersions
// relies on.
juce::String currentTimeUtc()
{
    const auto now = std::time (nullptr);
    std::tm parts {};
    gmtime_r (&now, &parts);
    char text[32];
    std::strftime (text, sizeof (text), "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

juce::String contentKey (const HistoryRecord& record)
{
    Sha256 hash;
    const auto kind = record.kind.toStdString();
    // The kind goes in first, so equal bytes of two kinds get different keys and do not share a
    // row.
    hash.add (kind.data(), kind.size());
    hash.add (record.bytes.getData(), record.bytes.getSize());
    return Sha256::toHex (hash.finish());
}

bool isDamaged (int code) noexcept
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}
} // namespace

HistoryStore::HistoryStore (const juce::File& databaseFile) : file (databaseFile)
{
    open (true);
}

HistoryStore::~HistoryStore()
{
    close();
}

juce::File HistoryStore::getDefaultFile()
{
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    const auto folder = juce::File::isAbsolutePath (dataHome)
                          ? juce::File (dataHome)
                          : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
    return folder.getChildFile ("tessarine-patchbook").getChildFile ("history.sqlite");
}

// Connects, waiting while other processes hold the database. A damaged file is moved aside and
// open calls itself with false, so a second damaged result ends in failure instead of another
// round.
bool HistoryStore::open (bool startAgainWhenDamaged)
{
    // Another process may be creating the same folders at this moment.
    const auto folder = file.getParentDirectory();

    for (int attempt = 0; attempt < 3 && ! folder.isDirectory(); ++attempt)
        folder.createDirectory();

    if (! folder.isDirectory())
    {
        problem = "cannot create the folder " + folder.getFullPathName();
        return false;
    }

    for (int attempt = 1;; ++attempt)
    {
        if (connect())
        {
            problem.clear();
            return true;
        }

        // Read before close, which drops the connection that holds the code.
        const auto code = database != nullptr ? sqlite3_errcode (database) : SQLITE_CANTOPEN;
        close();

        // While other processes set a new database up, its first connections
        // can be refused before the busy handler is asked.
        if ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && attempt < maxOpenAttempts)
        {
            // Each wait is 10 ms longer than the last; the 49 possible waits add up to 12.25
            // seconds, besides the time spent in the busy handler.
            sqlite3_sleep (10 * attempt);
            continue;
        }

        if (! isDamaged (code) || ! startAgainWhenDamaged)
            return false;

        break;
    }

    // Kept for whoever wants to rescue it; a new history starts beside it.
    const auto aside = file.getSiblingFile (file.getFileName() + damagedSuffix);
    aside.deleteFile();

    // The problem text set by connect still stands here.
    if (! file.moveFileTo (aside))
        return false;

    // These side files belong to the database just moved; left in place, they would be taken for
    // those of the new one with the same name.
    for (const auto* suffix : { "-wal", "-shm" })
        file.getSiblingFile (file.getFileName() + suffix).deleteFile();

    problem.clear();
    return open (false);
}

bool HistoryStore::connect()
{
    // Even a failed open can yield a handle, which carries the error message and has to be closed;
    // open() does both. With SQLITE_OPEN_NOMUTEX, two threads must not use the connection at once.
    if (sqlite3_open_v2 (file.getFullPathName().toRawUTF8(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    {
        fail ("cannot open " + file.getFullPathName());
        return false;
    }

    // Set before the first statement, so that a lock held elsewhere is waited for instead of
    // failing at once.
    sqlite3_busy_timeout (database, busyTimeoutMs);

    // The journal mode is asked first: it is the first read of the file.
    return execute ("PRAGMA journal_mode=WAL;") && execute ("BEGIN IMMEDIATE;") && execute (schema) && execute ("COMMIT;");
}

bool HistoryStore::execute (const char* sql)
{
    if (sqlite3_exec (database, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;

    fail (file.getFullPathName());
    return false;
}

void HistoryStore::fail (const juce::String& what)
{
    problem = what + ": " + (database != nullptr ? juce::String::fromUTF8 (sqlite3_errmsg (database)) : juce::String ("out of memory"));
}

void HistoryStore::close()
{
    // Null is accepted. A transaction left open by a failed schema step is rolled back as the
    // connection closes.
    sqlite3_close_v2 (database);
    database = nullptr;
}

bool HistoryStore::record (const HistoryEvent& event)
{
    // IMMEDIATE takes the write lock at the start, so waiting for other writers happens here and
    // not halfway through the event.
    if (database == nullptr || ! execute ("BEGIN IMMEDIATE;"))
        return false;

    const auto time = currentTimeUtc();
    const auto rollBack = [this] {
        // The message has to be saved first, because the ROLLBACK replaces it.
        fail (file.getFullPathName());
        sqlite3_exec (database, "ROLLBACK;", nullptr, nullptr, nullptr);
        return false;
    };

    Statement snapshot (database, "INSERT INTO snapshots (time, event, file, device, channel) VALUES (?, ?, ?, ?, ?);");
    snapshot.bind (1, time).bind (2, event.event).bindOrNull (3, event.file).bindOrNull (4, event.device);

    // A parameter that is not bound is NULL, so an unknown channel is stored as NULL, not -1.
    if (event.channel >= 0)
        snapshot.bind (5, (juce::int64) event.channel);

    if (snapshot.step() != SQLITE_DONE)
        return rollBack();

    // Taken now, since the inserts below replace the last row id.
    const auto snapshotId = (juce::int64) sqlite3_last_insert_rowid (database);
    Statement content (database, "INSERT OR IGNORE INTO contents (hash, kind, bytes) VALUES (?, ?, ?);");
    // Inserts a version or, if the slot had this content before, only moves its last_seen on;
    // RETURNING gives the id either way. The seventh value reuses parameter 6, so a new version
    // has equal first and last times. Example: a slot holding A, then B, then A again ends with
    // two versions, A being the latest seen.
    Statement version (database,
                       "INSERT INTO versions (kind, number, hash, name, first_snapshot, first_seen, last_seen)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?6)"
                       " ON CONFLICT (kind, number, hash) DO UPDATE SET last_seen = excluded.last_seen RETURNING id;");
    Statement row (database, "INSERT INTO records (snapshot, kind, number, name, hash, version) VALUES (?, ?, ?, ?, ?, ?);");

    for (const auto& record : event.records)
    {
        const auto key = contentKey (record);

        // A content already stored is ignored, which still ends in SQLITE_DONE.
        if (content.bind (1, key).bind (2, record.kind).bind (3, record.bytes).step() != SQLITE_DONE)
            return rollBack();

        if (version.bind (1, record.kind).bind (2, (juce::int64) record.number).bind (3, key).bind (4, record.name).bind (5, snapshotId).bind (6, time).step() != SQLITE_ROW)
            return rollBack();

        // Read while the row is current; the next step runs the statement to its end.
        const auto versionId = version.number (0);

        if (version.step() != SQLITE_DONE
            || row.bind (1, snapshotId).bind (2, record.kind).bind (3, (juce::int64) record.number).bind (4, record.name).bind (5, key).bind (6, versionId).step() != SQLITE_DONE)
            return rollBack();

        // SQLite refuses new values for a statement that has been stepped until it is reset.
        content.reset();
        version.reset();
        row.reset();
    }

    // A failed commit can leave the transaction open, and the next BEGIN would then fail, so it is
    // rolled back too.
    if (! execute ("COMMIT;"))
        return rollBack();

    return true;
}

// A filter at its empty value or 0 lets every row pass, and a limit of -1 means no limit. Event,
// file and device come from the snapshot in which the version first appeared, whereas the file
// filter looks through all snapshots that contain it. lower() folds ASCII letters only.
std::vector<HistoryStore::Version> HistoryStore::findVersions (const VersionQuery& query) const
{
    Statement select (database,
                      "SELECT v.id, v.kind, v.number, v.name, v.hash, v.first_seen, v.last_seen, s.event, s.file, s.device"
                      " FROM versions v JOIN snapshots s ON s.id = v.first_snapshot"
                      " WHERE (?1 = '' OR v.kind = ?1) AND (?2 = 0 OR v.number = ?2)"
                      " AND (?3 = '' OR instr (lower (v.name), lower (?3)) > 0)"
                      " AND (?4 = '' OR EXISTS (SELECT 1 FROM records r JOIN snapshots f ON f.id = r.snapshot"
                      "                         WHERE r.version = v.id AND f.file = ?4))"
                      " ORDER BY v.last_seen DESC, v.id DESC LIMIT ?5;");
    select.bind (1, query.kind).bind (2, (juce::int64) query.number).bind (3, query.name).bind (4, query.file).bind (5, (juce::int64) query.limit);

    std::vector<Version> versions;

    while (select.step() == SQLITE_ROW)
        versions.push_back ({ select.number (0), select.text (1), (int) select.number (2), select.text (3), select.text (4),
                              select.text (5), select.text (6), select.text (7), select.text (8), select.text (9) });

    return versions;
}

std::optional<HistoryRecord> HistoryStore::getVersionRecord (juce::int64 id) const
{
    Statement select (database, "SELECT v.kind, v.number, v.name, c.bytes FROM versions v JOIN contents c ON c.hash = v.hash WHERE v.id = ?;");
    select.bind (1, id);

    if (select.step() != SQLITE_ROW)
        return std::nullopt;

    return HistoryRecord { select.text (0), (int) select.number (1), select.text (2), select.blob (3) };
}

// Ordered by id, not by time, so a clock set back does not change the order.
std::vector<HistoryStore::Snapshot> HistoryStore::findSnapshots() const
{
    Statement select (database,
                      "SELECT s.id, s.time, s.event, s.file, s.device, (SELECT COUNT (*) FROM records r WHERE r.snapshot = s.id)"
                      " FROM snapshots s ORDER BY s.id DESC;");
    std::vector<Snapshot> snapshots;

    while (select.step() == SQLITE_ROW)
        snapshots.push_back ({ select.number (0), select.text (1), select.text (2), select.text (3), select.text (4),
                               (int) select.number (5) });

    return snapshots;
}

std::optional<std::vector<HistoryRecord>> HistoryStore::getSnapshotRecords (juce::int64 id) const
{
    // Tells an unknown id, which gives nullopt, from a snapshot without records, which gives an
    // empty list.
    Statement exists (database, "SELECT 1 FROM snapshots WHERE id = ?;");

    if (exists.bind (1, id).step() != SQLITE_ROW)
        return std::nullopt;

    // The rowid order is the order in which record() added the rows.
    Statement select (database,
                      "SELECT r.kind, r.number, r.name, c.bytes FROM records r JOIN contents c ON c.hash = r.hash"
                      " WHERE r.snapshot = ? ORDER BY r.rowid;");
    select.bind (1, id);
    std::vector<HistoryRecord> records;

    while (select.step() == SQLITE_ROW)
        records.push_back ({ select.text (0), (int) select.number (1), select.text (2), select.blob (3) });

    return records;
}
} // namespace file
