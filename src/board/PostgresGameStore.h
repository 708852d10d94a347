// The games in PostgreSQL, which any number of boards on any machines share. Each board keeps
// one connection; a commit is PostgreSQL's, durable before the board answers 201.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "board/GameStore.h"

struct pg_conn;
struct pg_result;

class PostgresGameStore : public GameStore {
public:
    // Connects and upgrades the schema; throws StoreError.
    explicit PostgresGameStore(const std::string& url);
    ~PostgresGameStore() override;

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
    class Result;
    Result Run(const char* sql, const std::vector<std::string>& values = {}, int binaryValue = -1,
               bool binaryResult = false);
    void Reconnect();
    void Upgrade();

    std::mutex mutex;
    std::string url;
    pg_conn* connection = nullptr;
};
