// The games in one SQLite file, in WAL mode with synchronous=FULL: a commit is on disk before
// the board answers 201.
#pragma once

#include <mutex>
#include <string>

#include "board/GameStore.h"

struct sqlite3;

class SqliteGameStore : public GameStore {
public:
    // Opens (making it when missing) and upgrades the database; throws StoreError.
    explicit SqliteGameStore(const std::string& path);
    ~SqliteGameStore() override;

    std::optional<StoredGame> FindByIdentity(const std::string& identity) override;
    NameStanding Standing(const std::string& name, const std::string& claimHash) override;
    StoreOutcome Store(const NewGame& game) override;
    std::optional<StoredGame> Find(std::int64_t id) override;
    std::optional<std::string> Replay(std::int64_t id) override;
    std::vector<StoredGame> Ranking(int limit, int offset) override;
    std::int64_t Count() override;
    void Ping() override;
    std::int64_t RankOf(const StoredGame& game) override;
    std::vector<StoredGame> DayRanking(const std::string& day, int limit, int offset) override;
    std::int64_t DayCount(const std::string& day) override;
    std::int64_t DayRankOf(const StoredGame& game) override;
    bool Remove(std::int64_t id) override;
    bool ReplaceClaim(const std::string& name, const std::string& claimHash) override;
    std::string KeepBoardSecret(const std::string& madeNow) override;
    bool CheckIntegrity(std::string& report) override;

private:
    void Execute(const char* sql);
    void Upgrade();
    std::optional<StoredGame> FindWhere(const char* condition, const std::string& value);

    std::mutex mutex;  // one connection, one statement at a time
    sqlite3* db = nullptr;
};
