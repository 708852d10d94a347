// Where the board keeps its games and the names' claims: SQLite on one machine, PostgreSQL for
// many. Every call is one transaction; a game is acknowledged only after its commit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StoredGame {
    std::int64_t id = 0;
    std::string name;
    int score = 0;
    int frames = 0;
    std::string submittedAt;  // UTC, as 2026-12-16T20:30:00Z
    std::string watch;        // the game page's link that plays it
    // The UTC day ("YYYY-MM-DD") whose challenge this game played, when it counted for one.
    std::optional<std::string> challengeDay;
};

// A verified game ready to be stored.
struct NewGame {
    std::string identity;  // see GameIdentity
    std::string name;
    std::string claimHash;  // of the claim sent with it, or of a new claim for a new name
    int score = 0;
    int frames = 0;
    std::string submittedAt;
    std::string watch;
    std::string replay;                       // the file as it was sent
    std::optional<std::string> challengeDay;  // see StoredGame
};

enum class NameStanding {
    Free,        // nobody has played under it
    YoursToUse,  // claimed with the claim sent
    Claimed,     // claimed by someone else (or no claim was sent)
};

enum class StoreResult {
    Stored,        // committed: a new game
    AlreadyThere,  // the same game was stored before: game holds that entry
    NameClaimed,   // the name belongs to another claim
};

struct StoreOutcome {
    StoreResult result = StoreResult::Stored;
    StoredGame game;
    bool nameClaimedNow = false;  // the game's name was new: its claim went in with it
};

class GameStore {
public:
    virtual ~GameStore() = default;

    virtual std::optional<StoredGame> FindByIdentity(const std::string& identity) = 0;
    virtual NameStanding Standing(const std::string& name, const std::string& claimHash) = 0;
    // Claims the name with game.claimHash when it is free, checks the claim when it is not,
    // and stores the game unless the same game is there: all in one transaction.
    virtual StoreOutcome Store(const NewGame& game) = 0;
    virtual std::optional<StoredGame> Find(std::int64_t id) = 0;
    virtual std::optional<std::string> Replay(std::int64_t id) = 0;
    // Highest score first, the earlier game first on a tie.
    virtual std::vector<StoredGame> Ranking(int limit, int offset) = 0;
    virtual std::int64_t Count() = 0;
    // The cheapest question the database answers; StoreError when it does not.
    virtual void Ping() = 0;
    // 1 for the best game.
    virtual std::int64_t RankOf(const StoredGame& game) = 0;
    // One day's challenge games on their own, ordered and ranked as above.
    virtual std::vector<StoredGame> DayRanking(const std::string& day, int limit, int offset) = 0;
    virtual std::int64_t DayCount(const std::string& day) = 0;
    // 1 for the day's best game; game must have a challenge day.
    virtual std::int64_t DayRankOf(const StoredGame& game) = 0;
    virtual bool Remove(std::int64_t id) = 0;
    // The name's claim becomes the one of claimHash, the old one no longer counting; false when
    // no game has the name.
    virtual bool ReplaceClaim(const std::string& name, const std::string& claimHash) = 0;
    // The board's secret, from which every day's challenge follows: the one stored, or madeNow
    // when there is none yet (then stored). Boards sharing a database share the first one kept.
    virtual std::string KeepBoardSecret(const std::string& madeNow) = 0;
    // The database's own consistency check; false with what it found in report.
    virtual bool CheckIntegrity(std::string& report) = 0;
};

// The schema's version; each back end upgrades an older database on opening it.
constexpr int BoardSchemaVersion = 2;
