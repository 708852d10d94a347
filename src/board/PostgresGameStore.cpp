// Statements with parameters only: no text from a client is ever part of SQL. The schema's
// upgrade runs under an advisory lock, so boards starting together upgrade it once.
#include "board/PostgresGameStore.h"

#include <libpq-fe.h>

#include <array>
#include <memory>

#include "board/ClaimSecret.h"
#include "board/StoreError.h"

namespace {

// Step i takes a database from schema i to i + 1, so a new step goes at the end together with a
// raised BoardSchemaVersion. A database already past a step never runs it again, so editing an old
// step would leave existing databases different from new ones. Each step holds several statements,
// which PQexec accepts and PQexecParams does not.
constexpr std::array<const char*, BoardSchemaVersion> UpgradeSteps{
    "CREATE TABLE players (name TEXT PRIMARY KEY, claim_hash TEXT NOT NULL);"
    "CREATE TABLE games (id BIGSERIAL PRIMARY KEY, identity TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL REFERENCES players(name), score INTEGER NOT NULL,"
    " frames INTEGER NOT NULL, submitted_at TEXT NOT NULL, watch TEXT NOT NULL,"
    " replay BYTEA NOT NULL);"
    "CREATE INDEX games_by_rank ON games (score DESC, id ASC);",
    // The day's challenge: the day a game counted for, and the board's secret (one row).
    "ALTER TABLE games ADD COLUMN challenge_day TEXT;"
    "CREATE INDEX games_by_day ON games (challenge_day, score DESC, id ASC)"
    " WHERE challenge_day IS NOT NULL;"
    "CREATE TABLE board_secret (id INTEGER PRIMARY KEY CHECK (id = 1), secret BYTEA NOT NULL);"};

// Any number that keys the board's schema lock among the database's advisory locks.
constexpr const char* SchemaLockKey = "7613542";

// Result::Game reads these by position, 0 to 6; a change of order or number here must be made
// there too.
constexpr const char* GameColumns = "id, name, score, frames, submitted_at, watch, challenge_day";

}  // namespace

// Owns one libpq result and frees it on every way out, exceptions included. Rows and columns count
// from 0, and callers check Rows() before reading a row that may not be there.
class PostgresGameStore::Result {
public:
    explicit Result(pg_result* raw) : result(raw, &PQclear) {}
    int Rows() const { return PQntuples(result.get()); }
    // Takes the length from libpq instead of looking for a NUL, so a binary column, such as a
    // replay fetched in binary format, comes back whole. A NULL reads as an empty string;
    // TextOrNothing tells the two apart.
    std::string Text(int row, int column) const {
        return std::string(PQgetvalue(result.get(), row, column),
                           static_cast<std::size_t>(PQgetlength(result.get(), row, column)));
    }
    // Parses decimal text, so it must not be used on a result asked for in binary.
    std::int64_t Integer(int row, int column) const { return std::stoll(Text(row, column)); }
    std::optional<std::string> TextOrNothing(int row, int column) const {
        if (PQgetisnull(result.get(), row, column) != 0) return std::nullopt;
        return Text(row, column);
    }
    StoredGame Game(int row) const {
        return StoredGame{Integer(row, 0),
                          Text(row, 1),
                          static_cast<int>(Integer(row, 2)),
                          static_cast<int>(Integer(row, 3)),
                          Text(row, 4),
                          Text(row, 5),
                          TextOrNothing(row, 6)};
    }

private:
    std::unique_ptr<pg_result, decltype(&PQclear)> result;
};

PostgresGameStore::PostgresGameStore(const std::string& databaseUrl) : url(databaseUrl) {
    // The destructor does not run for a constructor that throws, so a refused connection is
    // ended here.
    try {
        Reconnect();
        Upgrade();
    } catch (...) {
        PQfinish(connection);
        connection = nullptr;
        throw;
    }
}

PostgresGameStore::~PostgresGameStore() { PQfinish(connection); }

// PQconnectdb returns an object even when connecting fails; it carries the error message and must
// still be ended with PQfinish. A failed one stays in `connection` with a bad status, so the next
// Run tries again. Any pointer to the old connection is dead after this.
void PostgresGameStore::Reconnect() {
    PQfinish(connection);
    connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string reason = PQerrorMessage(connection);
        throw StoreError("cannot connect to PostgreSQL: " + reason);
    }
    // A setting lasts only as long as its session, so it is made again on each new connection. It
    // silences notices such as the one for a table that IF NOT EXISTS finds there. Run sees a good
    // status by now, so the two methods do not call each other endlessly.
    Run("SET client_min_messages TO warning");
}

// Sends one statement and throws StoreError unless it succeeds. It takes no lock, so the public
// methods hold the mutex around it: one libpq connection cannot serve two threads at once.
// `binaryValue` is the index, from 0, of the one parameter sent as raw bytes, or -1 for none;
// `binaryResult` turns every column of the answer binary.
PostgresGameStore::Result PostgresGameStore::Run(const char* sql,
                                                 const std::vector<std::string>& values,
                                                 int binaryValue, bool binaryResult) {
    // The status is what libpq last learned. A connection lost while idle therefore fails one
    // statement, which is not repeated, and the next call reconnects.
    if (PQstatus(connection) != CONNECTION_OK) Reconnect();
    std::vector<const char*> pointers;
    std::vector<int> lengths, formats;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The pointers lead into `values`, which must outlive the call. For text parameters libpq
        // ignores the length and stops at the first NUL; only the binary one is sent by its
        // length.
        pointers.push_back(values[i].c_str());
        lengths.push_back(static_cast<int>(values[i].size()));
        formats.push_back(static_cast<int>(i) == binaryValue ? 1 : 0);
    }
    // No parameter types are given, so the server infers them; this is why numbers, sent as
    // decimal text, carry casts such as $3::integer in the SQL.
    pg_result* raw =
        PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, pointers.data(),
                     lengths.data(), formats.data(), binaryResult ? 1 : 0);
    // Ownership is taken before the status is looked at, so the throw below still frees the
    // result. A null result reads as a fatal error, and its message is then found on the
    // connection.
    Result result(raw);
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string reason =
            raw != nullptr ? PQresultErrorMessage(raw) : PQerrorMessage(connection);
        throw StoreError("PostgreSQL: " + reason);
    }
    return result;
}

// Rolls back unless committed, so an error half-way leaves nothing behind.
class PostgresTransaction {
public:
    // When BEGIN fails the constructor throws, so no destructor runs and no ROLLBACK is sent for a
    // transaction that never began.
    explicit PostgresTransaction(pg_conn* open) : connection(open) { Plain("BEGIN"); }
    ~PostgresTransaction() {
        if (!committed) PQclear(PQexec(connection, "ROLLBACK"));
    }
    // PostgreSQL answers COMMIT in a failed transaction by rolling back without an error, so this
    // may be reached only when every statement before it succeeded. Run's exceptions take care of
    // that by leaving the scope first.
    void Commit() {
        Plain("COMMIT");
        committed = true;
    }

private:
    void Plain(const char* sql) {
        pg_result* result = PQexec(connection, sql);
        const bool good = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        // The message belongs to the connection, not to the result, so it is still there after
        // PQclear.
        if (!good) throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection));
    }
    pg_conn* connection;
    bool committed = false;
};

// Everything from the lock to the new version number is one transaction. PostgreSQL can roll back
// table changes too, so a step that fails leaves the schema as it was.
void PostgresGameStore::Upgrade() {
    std::lock_guard lock(mutex);
    PostgresTransaction transaction(connection);
    // Held until the transaction ends. A second board waits here and then reads the version the
    // first one committed, so it finds no steps left to run.
    Run("SELECT pg_advisory_xact_lock($1::bigint)", {SchemaLockKey});
    Run("CREATE TABLE IF NOT EXISTS board_schema (version INTEGER NOT NULL)");
    const Result read = Run("SELECT version FROM board_schema");
    // A new database has no row and starts at 0, running steps 0 and 1 to reach 2; one at version
    // 1 runs only step 1.
    int version = read.Rows() > 0 ? static_cast<int>(read.Integer(0, 0)) : 0;
    if (version > BoardSchemaVersion) {
        throw StoreError("the database is of a newer board (schema " + std::to_string(version) +
                         ")");
    }
    // The UPDATE at the end needs a row to change; without this one a new database would stay
    // without a version.
    if (read.Rows() == 0) Run("INSERT INTO board_schema VALUES (0)");
    for (; version < BoardSchemaVersion; ++version) {
        pg_result* step = PQexec(connection, UpgradeSteps[version]);
        const bool good = PQresultStatus(step) == PGRES_COMMAND_OK;
        PQclear(step);
        if (!good) throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection));
    }
    Run("UPDATE board_schema SET version = $1::integer", {std::to_string(version)});
    transaction.Commit();
}

std::optional<StoredGame> PostgresGameStore::FindByIdentity(const std::string& identity) {
    std::lock_guard lock(mutex);
    // The joined SQL string is a temporary that lives until the end of the full expression, long
    // enough for Run to send it. The identity is UNIQUE, so there is at most one row.
    const Result found =
        Run((std::string("SELECT ") + GameColumns + " FROM games WHERE identity = $1").c_str(),
            {identity});
    if (found.Rows() == 0) return std::nullopt;
    return found.Game(0);
}

// The answer holds only for this moment: another board may claim the name right after, so Store
// checks the claim again inside its own transaction.
NameStanding PostgresGameStore::Standing(const std::string& name, const std::string& claimHash) {
    std::lock_guard lock(mutex);
    const Result found = Run("SELECT claim_hash FROM players WHERE name = $1", {name});
    if (found.Rows() == 0) return NameStanding::Free;
    return SameHash(found.Text(0, 0), claimHash) ? NameStanding::YoursToUse : NameStanding::Claimed;
}

// The name goes in before the game because games.name refers to players. The claim is checked
// before the identity, so a known game sent under someone else's name is answered NameClaimed, not
// AlreadyThere. Only a newly stored game is committed; the other two results return early and are
// rolled back.
StoreOutcome PostgresGameStore::Store(const NewGame& game) {
    std::lock_guard lock(mutex);
    // Has to happen before the transaction begins, which keeps the raw connection pointer: a
    // reconnect after that would free the connection it still uses. The lock is declared first, so
    // a ROLLBACK is sent before the mutex is released.
    if (PQstatus(connection) != CONNECTION_OK) Reconnect();
    PostgresTransaction transaction(connection);
    StoreOutcome outcome;
    const Result claimed =
        Run("INSERT INTO players (name, claim_hash) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING "
            "RETURNING name",
            {game.name, game.claimHash});
    // With DO NOTHING, RETURNING gives a row only when the insert took place, so a row means that
    // this call claimed the name. The insert of the game below is read the same way.
    outcome.nameClaimedNow = claimed.Rows() > 0;
    if (!outcome.nameClaimedNow) {
        const Result claim = Run("SELECT claim_hash FROM players WHERE name = $1", {game.name});
        if (claim.Rows() == 0 || !SameHash(claim.Text(0, 0), game.claimHash)) {
            outcome.result = StoreResult::NameClaimed;
            return outcome;
        }
    }
    const Result inserted =
        // Parameters are never NULL here: a game of no day sends an empty day.
        Run("INSERT INTO games (identity, name, score, frames, submitted_at, watch, replay, "
            "challenge_day) VALUES ($1, $2, $3::integer, $4::integer, $5, $6, $7::bytea, "
            "NULLIF($8, '')) ON CONFLICT (identity) DO NOTHING RETURNING id",
            {game.identity, game.name, std::to_string(game.score), std::to_string(game.frames),
             game.submittedAt, game.watch, game.replay, game.challengeDay.value_or("")},
            6);
    if (inserted.Rows() == 0) {
        const Result there =
            Run((std::string("SELECT ") + GameColumns + " FROM games WHERE identity = $1").c_str(),
                {game.identity});
        outcome.result = StoreResult::AlreadyThere;
        // Returning without a commit also undoes a claim made a few lines above, so a new name
        // does not become claimed by sending a game already stored. The entry found may carry
        // another name, as the identity does not include it.
        outcome.nameClaimedNow = false;
        if (there.Rows() > 0) outcome.game = there.Game(0);
        return outcome;
    }
    // The outcome is filled in after this, so a failed commit throws and Stored is not returned
    // for it.
    transaction.Commit();
    outcome.game = StoredGame{inserted.Integer(0, 0), game.name,  game.score,       game.frames,
                              game.submittedAt,       game.watch, game.challengeDay};
    return outcome;
}

std::optional<StoredGame> PostgresGameStore::Find(std::int64_t id) {
    std::lock_guard lock(mutex);
    const Result found =
        Run((std::string("SELECT ") + GameColumns + " FROM games WHERE id = $1::bigint").c_str(),
            {std::to_string(id)});
    if (found.Rows() == 0) return std::nullopt;
    return found.Game(0);
}

// Asked for in binary, the file comes back byte for byte; in text format a BYTEA column would
// arrive in an escaped form.
std::optional<std::string> PostgresGameStore::Replay(std::int64_t id) {
    std::lock_guard lock(mutex);
    const Result found =
        Run("SELECT replay FROM games WHERE id = $1::bigint", {std::to_string(id)}, -1, true);
    if (found.Rows() == 0) return std::nullopt;
    return found.Text(0, 0);
}

// Sorting by id after score makes the order complete, so pages taken with different offsets do not
// shuffle equal scores. The games_by_rank index has this same order.
std::vector<StoredGame> PostgresGameStore::Ranking(int limit, int offset) {
    std::lock_guard lock(mutex);
    const Result found = Run((std::string("SELECT ") + GameColumns +
                              " FROM games ORDER BY score DESC, id ASC "
                              "LIMIT $1::integer OFFSET $2::integer")
                                 .c_str(),
                             {std::to_string(limit), std::to_string(offset)});
    std::vector<StoredGame> games;
    for (int row = 0; row < found.Rows(); ++row) games.push_back(found.Game(row));
    return games;
}

std::int64_t PostgresGameStore::Count() {
    std::lock_guard lock(mutex);
    return Run("SELECT COUNT(*) FROM games").Integer(0, 0);
}

void PostgresGameStore::Ping() {
    std::lock_guard lock(mutex);
    Run("SELECT 1");
}

// Counts the games that Ranking puts ahead and adds 1, so both must keep the same order. With 500
// points for ids 3 and 7, id 7 has one game ahead and ranks 2.
std::int64_t PostgresGameStore::RankOf(const StoredGame& game) {
    std::lock_guard lock(mutex);
    const std::string score = std::to_string(game.score);
    return Run("SELECT COUNT(*) FROM games WHERE score > $1::integer "
               "OR (score = $1::integer AND id < $2::bigint)",
               {score, std::to_string(game.id)})
               .Integer(0, 0) +
           1;
}

std::vector<StoredGame> PostgresGameStore::DayRanking(const std::string& day, int limit,
                                                      int offset) {
    std::lock_guard lock(mutex);
    const Result found = Run((std::string("SELECT ") + GameColumns +
                              " FROM games WHERE challenge_day = $1 ORDER BY score DESC, id ASC "
                              "LIMIT $2::integer OFFSET $3::integer")
                                 .c_str(),
                             {day, std::to_string(limit), std::to_string(offset)});
    std::vector<StoredGame> games;
    for (int row = 0; row < found.Rows(); ++row) games.push_back(found.Game(row));
    return games;
}

std::int64_t PostgresGameStore::DayCount(const std::string& day) {
    std::lock_guard lock(mutex);
    return Run("SELECT COUNT(*) FROM games WHERE challenge_day = $1", {day}).Integer(0, 0);
}

// The same count within one day. A game without a day sends an empty text, which matches no row
// because Store turns an empty day into NULL; the result would then be 1.
std::int64_t PostgresGameStore::DayRankOf(const StoredGame& game) {
    std::lock_guard lock(mutex);
    const std::string score = std::to_string(game.score);
    return Run("SELECT COUNT(*) FROM games WHERE challenge_day = $1 AND (score > $2::integer "
               "OR (score = $2::integer AND id < $3::bigint))",
               {game.challengeDay.value_or(""), score, std::to_string(game.id)})
               .Integer(0, 0) +
           1;
}

// Whoever inserts first wins, and the secret is then read back instead of returning madeNow: two
// boards starting together both end up with the stored one. Parameter 0 and the answer are binary,
// so the secret's bytes are not altered.
std::string PostgresGameStore::KeepBoardSecret(const std::string& madeNow) {
    std::lock_guard lock(mutex);
    Run("INSERT INTO board_secret (id, secret) VALUES (1, $1::bytea) ON CONFLICT (id) DO NOTHING",
        {madeNow}, 0);
    const Result kept = Run("SELECT secret FROM board_secret WHERE id = 1", {}, -1, true);
    if (kept.Rows() == 0) throw StoreError("the board's secret was not kept");
    return kept.Text(0, 0);
}

// Only the game goes; the row in players stays, so the name remains claimed even after its last
// game is removed.
bool PostgresGameStore::Remove(std::int64_t id) {
    std::lock_guard lock(mutex);
    return Run("DELETE FROM games WHERE id = $1::bigint RETURNING id", {std::to_string(id)})
               .Rows() > 0;
}

// Games refer to the player by name, not by hash, so they keep their owner when the hash changes.
// False means that players has no such name.
bool PostgresGameStore::ReplaceClaim(const std::string& name, const std::string& claimHash) {
    std::lock_guard lock(mutex);
    return Run("UPDATE players SET claim_hash = $2 WHERE name = $1 RETURNING name",
               {name, claimHash})
               .Rows() > 0;
}

// PostgreSQL checks its constraints at every commit; what is left to look at is that every
// index agrees with its table, which amcheck does when the extension can be had.
bool PostgresGameStore::CheckIntegrity(std::string& report) {
    std::lock_guard lock(mutex);
    report.clear();
    const Result orphans =
        Run("SELECT COUNT(*) FROM games g LEFT JOIN players p ON p.name = g.name "
            "WHERE p.name IS NULL");
    if (orphans.Integer(0, 0) != 0) report += "games without a player\n";
    // Zero when every identity is different; five games with four identities give 1.
    const Result duplicates = Run("SELECT COUNT(*) - COUNT(DISTINCT identity) FROM games");
    if (duplicates.Integer(0, 0) != 0) report += "a game stored twice\n";
    try {
        Run("CREATE EXTENSION IF NOT EXISTS amcheck");
        // bt_index_check raises an error for a damaged index, which Run turns into the StoreError
        // caught below; the rows returned say nothing. The true also asks that each table row be
        // found in its index. It accepts only B-tree indexes, so an index of another kind on these
        // tables would be reported here.
        Run("SELECT bt_index_check(c.oid, true) FROM pg_index i JOIN pg_class c "
            "ON c.oid = i.indexrelid JOIN pg_class t ON t.oid = i.indrelid "
            "WHERE t.relname IN ('games', 'players')");
    } catch (const StoreError& error) {
        report += std::string("index check: ") + error.what();
    }
    if (report.empty()) report = "ok\n";
    return report == "ok\n";
}
