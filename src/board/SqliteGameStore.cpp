// One connection behind a mutex: verification, not the database, limits how many games a
// second the board takes, and a single writer is what SQLite wants anyway.
#include "board/SqliteGameStore.h"

#include <sqlite3.h>

#include <array>

#include "board/ClaimSecret.h"
#include "board/StoreError.h"

namespace {

// Each step upgrades the schema from the version before it.
constexpr std::array<const char*, BoardSchemaVersion> UpgradeSteps{
    "CREATE TABLE players (name TEXT PRIMARY KEY, claim_hash TEXT NOT NULL);"
    "CREATE TABLE games (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " identity TEXT NOT NULL UNIQUE, name TEXT NOT NULL REFERENCES players(name),"
    " score INTEGER NOT NULL, frames INTEGER NOT NULL, submitted_at TEXT NOT NULL,"
    " watch TEXT NOT NULL, replay BLOB NOT NULL);"
    "CREATE INDEX games_by_rank ON games (score DESC, id ASC);",
    // The day's challenge: the day a game counted for, and the board's secret (one row).
    "ALTER TABLE games ADD COLUMN challenge_day TEXT;"
    "CREATE INDEX games_by_day ON games (challenge_day, score DESC, id ASC)"
    " WHERE challenge_day IS NOT NULL;"
    "CREATE TABLE board_secret (id INTEGER PRIMARY KEY CHECK (id = 1), secret BLOB NOT NULL);"};

// Statement::Game reads these by position, so the order here and the column numbers there must
// change together.
constexpr const char* GameColumns = "id, name, score, frames, submitted_at, watch, challenge_day";

// One prepared statement, from compiling to finalizing. Values are bound by positions counted from
// 1, results are read by columns counted from 0, and a column may be read only after Step has
// returned true. It cannot be copied, since two owners would finalize the same handle twice.
class Statement {
public:
    Statement(sqlite3* open, const std::string& sql) : db(open) {
        // When preparing fails, SQLite leaves the handle null, so throwing here leaks nothing
        // although the destructor will not run.
        if (sqlite3_prepare_v2(open, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int at, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the string may be gone before
        // Step. The size is passed along, so the text is not cut at a NUL.
        Check(sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement& BindBlob(int at, const std::string& bytes) {
        Check(sqlite3_bind_blob(statement, at, bytes.data(), static_cast<int>(bytes.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int at, const std::optional<std::string>& text) {
        if (text) return Bind(at, *text);
        // No value is stored as NULL rather than as empty text, and that keeps a game without a
        // day out of the games_by_day index.
        Check(sqlite3_bind_null(statement, at));
        return *this;
    }
    Statement& Bind(int at, std::int64_t value) {
        Check(sqlite3_bind_int64(statement, at, value));
        return *this;
    }
    // True while there is a row.
    bool Step() {
        // An INSERT, UPDATE or DELETE does its work in this first call and returns false; without
        // a Step it would never run.
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    std::int64_t Integer(int column) { return sqlite3_column_int64(statement, column); }
    std::string Text(int column) {
        // The pointer is asked for before the size, the order SQLite advises, as a conversion in
        // between could change the size. It is null for NULL and for an empty blob, and both
        // become an empty string. Blobs such as the replay are read this way too.
        const void* bytes = sqlite3_column_blob(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        return bytes == nullptr ? std::string()
                                : std::string(static_cast<const char*>(bytes), size);
    }
    std::optional<std::string> TextOrNothing(int column) {
        if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
        return Text(column);
    }
    StoredGame Game() {
        return StoredGame{Integer(0),
                          Text(1),
                          static_cast<int>(Integer(2)),
                          static_cast<int>(Integer(3)),
                          Text(4),
                          Text(5),
                          TextOrNothing(6)};
    }

private:
    void Check(int result) {
        if (result != SQLITE_OK) throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

// Rolls back unless committed, so an error half-way leaves nothing behind.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so what the transaction reads cannot be changed
    // by another connection before it writes. If BEGIN itself throws, the destructor does not run
    // and no rollback is tried.
    Transaction(sqlite3* open, auto execute) : db(open) { execute("BEGIN IMMEDIATE"); }
    ~Transaction() {
        // The result is ignored because a destructor must not throw, and SQLite may already have
        // rolled back after some errors.
        if (!committed) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit(auto execute) {
        execute("COMMIT");
        // Set only after COMMIT has succeeded; a COMMIT that throws still ends in a rollback.
        committed = true;
    }

private:
    sqlite3* db;
    bool committed = false;
};

}  // namespace

SqliteGameStore::SqliteGameStore(const std::string& path) {
    // NOMUTEX turns off SQLite's own lock on the connection, so every method that uses db must
    // hold the store's mutex.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message, so the reason is
        // copied before the handle is closed.
        const std::string reason = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw StoreError("cannot open " + path + ": " + reason);
    }
    // The destructor does not run for a constructor that throws, so a refused database is
    // closed here.
    try {
        // Another connection's lock is waited for up to ten seconds before SQLite reports busy. It
        // is set first so that it covers the steps below as well.
        sqlite3_busy_timeout(db, 10000);
        Execute("PRAGMA journal_mode=WAL");
        // In WAL mode FULL syncs the log at each commit; with NORMAL the latest commits could be
        // lost in a power cut.
        Execute("PRAGMA synchronous=FULL");
        // SQLite ignores this setting inside a transaction, so it must come before Upgrade begins
        // one.
        Execute("PRAGMA foreign_keys=ON");
        Upgrade();
    } catch (...) {
        sqlite3_close(db);
        db = nullptr;
        throw;
    }
}

SqliteGameStore::~SqliteGameStore() { sqlite3_close(db); }

void SqliteGameStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite and has to be freed, so it is copied before the throw.
        const std::string reason = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("sqlite: " + reason);
    }
}

// The whole upgrade is one transaction. A step that fails leaves the old schema and version in
// place, and a second process opening the same file waits, then reads the version the first one
// wrote.
void SqliteGameStore::Upgrade() {
    const auto execute = [this](const char* sql) { Execute(sql); };
    Transaction transaction(db, execute);
    Execute("CREATE TABLE IF NOT EXISTS board_schema (version INTEGER NOT NULL)");
    Statement read(db, "SELECT version FROM board_schema");
    // A table just created has no row, which counts as version 0.
    int version = read.Step() ? static_cast<int>(read.Integer(0)) : 0;
    if (version > BoardSchemaVersion) {
        throw StoreError("the database is of a newer board (schema " + std::to_string(version) +
                         ")");
    }
    // This gives the UPDATE below a row to change.
    if (version == 0) Execute("INSERT INTO board_schema VALUES (0)");
    // Step i leads from version i to i + 1: a new database runs them from the first, while one at
    // version 1 starts with UpgradeSteps[1]. Execute runs all the statements in a step's text.
    for (; version < BoardSchemaVersion; ++version) Execute(UpgradeSteps[version]);
    Statement(db, "UPDATE board_schema SET version = " + std::to_string(version)).Step();
    transaction.Commit(execute);
}

// It takes no lock itself, since FindByIdentity and Store call it with the mutex held. The
// condition is pasted into the SQL and must contain one question mark; only the value is bound.
std::optional<StoredGame> SqliteGameStore::FindWhere(const char* condition,
                                                     const std::string& value) {
    Statement select(db, std::string("SELECT ") + GameColumns + " FROM games WHERE " + condition);
    select.Bind(1, value);
    if (!select.Step()) return std::nullopt;
    return select.Game();
}

std::optional<StoredGame> SqliteGameStore::FindByIdentity(const std::string& identity) {
    std::lock_guard lock(mutex);
    return FindWhere("identity = ?", identity);
}

// The answer reserves nothing. Another game may claim a free name before this one is stored, so
// Store checks the claim again inside its transaction.
NameStanding SqliteGameStore::Standing(const std::string& name, const std::string& claimHash) {
    std::lock_guard lock(mutex);
    Statement select(db, "SELECT claim_hash FROM players WHERE name = ?");
    select.Bind(1, name);
    if (!select.Step()) return NameStanding::Free;
    return SameHash(select.Text(0), claimHash) ? NameStanding::YoursToUse : NameStanding::Claimed;
}

StoreOutcome SqliteGameStore::Store(const NewGame& game) {
    std::lock_guard lock(mutex);
    const auto execute = [this](const char* sql) { Execute(sql); };
    Transaction transaction(db, execute);
    StoreOutcome outcome;
    // The identity is looked up before the name, so a game sent again gets its stored row back
    // whatever name or claim comes with it. Returning without a commit rolls back a transaction
    // that has only read.
    if (std::optional<StoredGame> there = FindWhere("identity = ?", game.identity)) {
        outcome.result = StoreResult::AlreadyThere;
        outcome.game = *there;
        return outcome;
    }
    Statement claim(db, "SELECT claim_hash FROM players WHERE name = ?");
    claim.Bind(1, game.name);
    if (!claim.Step()) {
        // The player must exist before the game, whose name refers to this table. Both rows are in
        // one transaction, so if the game's insert fails the name is not left claimed.
        Statement(db, "INSERT INTO players (name, claim_hash) VALUES (?, ?)")
            .Bind(1, game.name)
            .Bind(2, game.claimHash)
            .Step();
        outcome.nameClaimedNow = true;
    } else if (!SameHash(claim.Text(0), game.claimHash)) {
        outcome.result = StoreResult::NameClaimed;
        return outcome;
    }
    Statement insert(db,
                     "INSERT INTO games (identity, name, score, frames, submitted_at, watch, "
                     "replay, challenge_day) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, game.identity)
        .Bind(2, game.name)
        .Bind(3, std::int64_t{game.score})
        .Bind(4, std::int64_t{game.frames})
        .Bind(5, game.submittedAt)
        .Bind(6, game.watch)
        .BindBlob(7, game.replay)
        .Bind(8, game.challengeDay)
        .Step();
    // The id column is the table's rowid. The mutex is still held, so no other insert on this
    // connection can have replaced the value.
    const std::int64_t id = sqlite3_last_insert_rowid(db);
    transaction.Commit(execute);
    outcome.game = StoredGame{
        id, game.name, game.score, game.frames, game.submittedAt, game.watch, game.challengeDay};
    return outcome;
}

std::optional<StoredGame> SqliteGameStore::Find(std::int64_t id) {
    std::lock_guard lock(mutex);
    Statement select(db, std::string("SELECT ") + GameColumns + " FROM games WHERE id = ?");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return select.Game();
}

std::optional<std::string> SqliteGameStore::Replay(std::int64_t id) {
    std::lock_guard lock(mutex);
    Statement select(db, "SELECT replay FROM games WHERE id = ?");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    // A replay stored empty comes back as an empty string, while a game that does not exist gives
    // nullopt.
    return select.Text(0);
}

std::vector<StoredGame> SqliteGameStore::Ranking(int limit, int offset) {
    std::lock_guard lock(mutex);
    // Equal scores are ordered by the lower id, the one stored first. RankOf counts by the same
    // rule, and the two must stay alike or a game's rank would not match its place in the list.
    Statement select(db, std::string("SELECT ") + GameColumns +
                             " FROM games ORDER BY score DESC, id ASC LIMIT ? OFFSET ?");
    select.Bind(1, std::int64_t{limit}).Bind(2, std::int64_t{offset});
    std::vector<StoredGame> games;
    while (select.Step()) games.push_back(select.Game());
    return games;
}

std::int64_t SqliteGameStore::Count() {
    std::lock_guard lock(mutex);
    Statement select(db, "SELECT COUNT(*) FROM games");
    // COUNT gives one row even for an empty table, so the result of Step needs no test.
    select.Step();
    return select.Integer(0);
}

void SqliteGameStore::Ping() {
    std::lock_guard lock(mutex);
    Statement select(db, "SELECT version FROM board_schema");
    // The version itself is not used; a database that cannot be read makes the statement throw
    // StoreError.
    select.Step();
}

std::int64_t SqliteGameStore::RankOf(const StoredGame& game) {
    std::lock_guard lock(mutex);
    // Counts the games ahead and adds one. With 900 (id 4), 700 (id 2) and 700 (id 5), the game
    // with id 5 has two ahead of it and ranks third.
    Statement select(db, "SELECT COUNT(*) FROM games WHERE score > ? OR (score = ? AND id < ?)");
    select.Bind(1, std::int64_t{game.score}).Bind(2, std::int64_t{game.score}).Bind(3, game.id);
    select.Step();
    return select.Integer(0) + 1;
}

std::vector<StoredGame> SqliteGameStore::DayRanking(const std::string& day, int limit, int offset) {
    std::lock_guard lock(mutex);
    Statement select(db, std::string("SELECT ") + GameColumns +
                             " FROM games WHERE challenge_day = ?"
                             " ORDER BY score DESC, id ASC LIMIT ? OFFSET ?");
    select.Bind(1, day).Bind(2, std::int64_t{limit}).Bind(3, std::int64_t{offset});
    std::vector<StoredGame> games;
    while (select.Step()) games.push_back(select.Game());
    return games;
}

std::int64_t SqliteGameStore::DayCount(const std::string& day) {
    std::lock_guard lock(mutex);
    Statement select(db, "SELECT COUNT(*) FROM games WHERE challenge_day = ?");
    select.Bind(1, day).Step();
    return select.Integer(0);
}

std::int64_t SqliteGameStore::DayRankOf(const StoredGame& game) {
    std::lock_guard lock(mutex);
    // The same count as in RankOf, kept to the games of one day.
    Statement select(db,
                     "SELECT COUNT(*) FROM games WHERE challenge_day = ?"
                     " AND (score > ? OR (score = ? AND id < ?))");
    select.Bind(1, game.challengeDay.value_or(""))
        .Bind(2, std::int64_t{game.score})
        .Bind(3, std::int64_t{game.score})
        .Bind(4, game.id);
    select.Step();
    return select.Integer(0) + 1;
}

std::string SqliteGameStore::KeepBoardSecret(const std::string& madeNow) {
    std::lock_guard lock(mutex);
    const auto execute = [this](const char* sql) { Execute(sql); };
    Transaction transaction(db, execute);
    // The row's id is fixed at 1, so once a secret is kept this insert is ignored. The first one
    // stored stays, and boards that open the same file later get that one back instead of their
    // own madeNow.
    Statement(db, "INSERT OR IGNORE INTO board_secret (id, secret) VALUES (1, ?)")
        .BindBlob(1, madeNow)
        .Step();
    std::string secret;
    {
        // The block finalizes the select before the transaction commits.
        Statement select(db, "SELECT secret FROM board_secret WHERE id = 1");
        if (select.Step()) secret = select.Text(0);
    }
    transaction.Commit(execute);
    return secret;
}

bool SqliteGameStore::Remove(std::int64_t id) {
    std::lock_guard lock(mutex);
    // Only the game goes: the player's row stays, so the name remains claimed. AUTOINCREMENT keeps
    // the id from being given to a later game.
    Statement remove(db, "DELETE FROM games WHERE id = ?");
    remove.Bind(1, id).Step();
    // This counts the rows of the connection's latest change, so it must be read while the lock is
    // held.
    return sqlite3_changes(db) > 0;
}

bool SqliteGameStore::ReplaceClaim(const std::string& name, const std::string& claimHash) {
    std::lock_guard lock(mutex);
    Statement update(db, "UPDATE players SET claim_hash = ? WHERE name = ?");
    update.Bind(1, claimHash).Bind(2, name).Step();
    // False means there is no such player; none is created.
    return sqlite3_changes(db) > 0;
}

bool SqliteGameStore::CheckIntegrity(std::string& report) {
    std::lock_guard lock(mutex);
    // A sound database gives the single row "ok", otherwise there is a row for each problem found.
    // This check does not cover foreign keys, which is why the second one follows.
    Statement check(db, "PRAGMA integrity_check");
    report.clear();
    while (check.Step()) report += check.Text(0) + "\n";
    Statement keys(db, "PRAGMA foreign_key_check");
    while (keys.Step())
        report += "a game's name has no player: row " + std::to_string(keys.Integer(1)) + "\n";
    // Any orphaned game adds a line after "ok", so the comparison holds only when both checks
    // found nothing.
    return report == "ok\n";
}
