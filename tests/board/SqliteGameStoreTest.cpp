// The SQLite store keeps each game once, under a name only its claim may use, ranks the best
// score first and the earlier game first on a tie (each day's challenge games also on their
// own), keeps the first secret it is given, and keeps all of it across a reopening.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "board/ClaimSecret.h"
#include "board/SqliteGameStore.h"
#include "board/StoreError.h"

namespace {

// Gives each test a new SqliteGameStore on a database file of its own and fills it through Game(),
// so that ranks, claims and refusals can be checked from a known start. Most tests talk to the
// store through its public calls; the version test closes it and changes the file with SQLite
// directly. Reopening is done by putting a new store on the same path in the shared pointer. The
// pointer must be reset before the file is edited or removed from outside.
class SqliteStore : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("board-store-" + std::to_string(::getpid()));
        // The folder is named after the process, so tests run one after another in one process
        // share the name, and an earlier run that was cut short may have left it. Clearing it
        // keeps old games out.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "board.sqlite").string();
        store = std::make_unique<SqliteGameStore>(path);
    }
    void TearDown() override {
        // Closes the database before its file is deleted.
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Builds a game that differs only in what the test passes. The time is the same for all of
    // them, so it cannot settle a tie, and the replay text ends in the identity, which shows whose
    // replay comes back. The claim is given in plain text and hashed here, as Standing() expects a
    // hash too.
    static NewGame Game(const std::string& identity, const std::string& name,
                        const std::string& claim, int score,
                        std::optional<std::string> day = std::nullopt) {
        return NewGame{identity,
                       name,
                       ClaimHash(claim),
                       score,
                       600,
                       "2026-12-16T20:00:00Z",
                       "/play/#replay=x",
                       "vorblex replay 1\n" + identity,
                       std::move(day)};
    }

    std::filesystem::path folder;
    std::string path;
    std::unique_ptr<SqliteGameStore> store;
};

}  // namespace

TEST_F(SqliteStore, AGameIsStoredOnceAndANameOnlyWithItsClaim) {
    const StoreOutcome first = store->Store(Game("a", "ann", "claim-1", 100));
    EXPECT_EQ(first.result, StoreResult::Stored);
    EXPECT_TRUE(first.nameClaimedNow);

    // The identity decides before the name and claim do: the second sending gets the first game's
    // id and the name "ann", not "bob".
    const StoreOutcome again = store->Store(Game("a", "bob", "claim-2", 100));
    EXPECT_EQ(again.result, StoreResult::AlreadyThere);
    EXPECT_EQ(again.game.id, first.game.id);
    EXPECT_EQ(again.game.name, "ann");

    // A wrong claim and an empty one are both refused. Neither may leave a row behind, or the
    // count would not be 1 and the same game "b" could not be stored below with the right claim.
    EXPECT_EQ(store->Store(Game("b", "ann", "claim-2", 500)).result, StoreResult::NameClaimed);
    EXPECT_EQ(store->Store(Game("b", "ann", "", 500)).result, StoreResult::NameClaimed);
    EXPECT_EQ(store->Count(), 1);

    const StoreOutcome second = store->Store(Game("b", "ann", "claim-1", 500));
    EXPECT_EQ(second.result, StoreResult::Stored);
    EXPECT_FALSE(second.nameClaimedNow);
    EXPECT_EQ(store->Standing("ann", ClaimHash("claim-1")), NameStanding::YoursToUse);
    EXPECT_EQ(store->Standing("ann", ClaimHash("claim-2")), NameStanding::Claimed);
    EXPECT_EQ(store->Standing("cat", ClaimHash("claim-1")), NameStanding::Free);
    EXPECT_EQ(*store->Replay(second.game.id), "vorblex replay 1\nb");
}

TEST_F(SqliteStore, RanksBestFirstAndTheEarlierGameFirstOnATie) {
    const int scores[] = {300, 900, 300, 100, 900};
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(store->Store(Game("g" + std::to_string(i), "p", "c", scores[i])).game.id);
    }
    // The two 900s come first in the order they were stored, then the two 300s, then 100.
    const std::vector<std::int64_t> expected{ids[1], ids[4], ids[0], ids[2], ids[3]};
    std::vector<std::int64_t> ranked;
    for (const StoredGame& game : store->Ranking(10, 0)) ranked.push_back(game.id);
    EXPECT_EQ(ranked, expected);
    for (std::size_t rank = 0; rank < expected.size(); ++rank) {
        SCOPED_TRACE(rank);
        // Ranks count from 1 while the loop counts from 0. RankOf must agree with the order
        // Ranking gives, ties included.
        EXPECT_EQ(store->RankOf(*store->Find(expected[rank])), static_cast<std::int64_t>(rank + 1));
    }
    // The arguments are how many games and how many to skip: after three skipped, the fourth in
    // the order is ids[2].
    EXPECT_EQ(store->Ranking(2, 3).front().id, ids[2]);
    EXPECT_TRUE(store->Remove(ids[1]));
    EXPECT_FALSE(store->Remove(ids[1]));
    EXPECT_FALSE(store->Find(ids[1]));
    // With the earlier 900 removed, the later one moves up from second to first.
    EXPECT_EQ(store->RankOf(*store->Find(ids[4])), 1);
}

TEST_F(SqliteStore, KeepsEverythingAcrossAReopeningAndPassesItsIntegrityCheck) {
    const std::int64_t id = store->Store(Game("a", "Zo\xc3\xab", "c", 42)).game.id;
    // The new store is opened before the assignment destroys the old one, so for a moment two
    // stores have the same file open.
    store = std::make_unique<SqliteGameStore>(path);
    const std::optional<StoredGame> game = store->Find(id);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->name, "Zo\xc3\xab");
    EXPECT_EQ(game->score, 42);
    std::string report;
    EXPECT_TRUE(store->CheckIntegrity(report)) << report;
}

TEST_F(SqliteStore, RefusesADatabaseOfANewerBoard) {
    // The version is changed through a separate connection, so the store lets go of the file
    // first.
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE board_schema SET version = 99", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // The braces matter: SqliteGameStore(path) as a statement would declare a variable called path
    // instead of opening the database.
    EXPECT_THROW(SqliteGameStore{path}, StoreError);
}

TEST_F(SqliteStore, RanksEachDaysGamesApart) {
    const struct {
        const char* identity;
        int score;
        std::optional<std::string> day;
    } games[] = {{"a", 500, "2026-12-16"},
                 {"b", 900, std::nullopt},
                 {"c", 700, "2026-12-17"},
                 {"d", 800, "2026-12-16"},
                 {"e", 500, "2026-12-16"}};
    std::vector<std::int64_t> ids;
    for (const auto& game : games) {
        ids.push_back(store->Store(Game(game.identity, "p", "c", game.score, game.day)).game.id);
    }
    std::vector<std::int64_t> ranked;
    for (const StoredGame& game : store->DayRanking("2026-12-16", 10, 0)) {
        EXPECT_EQ(game.challengeDay, "2026-12-16");
        ranked.push_back(game.id);
    }
    // Of the three games of that day, 800 leads, and the two 500s keep the order they were stored
    // in: d, a, e.
    EXPECT_EQ(ranked, (std::vector<std::int64_t>{ids[3], ids[0], ids[4]}));
    EXPECT_EQ(store->DayCount("2026-12-16"), 3);
    EXPECT_EQ(store->DayCount("2026-12-18"), 0);
    EXPECT_EQ(store->DayRanking("2026-12-16", 1, 2).front().id, ids[4]);
    EXPECT_EQ(store->DayRankOf(*store->Find(ids[4])), 3);
    // Game c is alone on its day and so first there, though 900 and 800 stand above it on the
    // all-time board.
    EXPECT_EQ(store->DayRankOf(*store->Find(ids[2])), 1);
    // On the all-time board every game counts, the day's and the others.
    EXPECT_EQ(store->Count(), 5);
    // Game d leads its day but is second here, behind the 900 that belongs to no day.
    EXPECT_EQ(store->RankOf(*store->Find(ids[3])), 2);
    EXPECT_FALSE(store->Find(ids[1])->challengeDay);
}

TEST_F(SqliteStore, KeepsTheFirstSecretForGood) {
    // Random bytes hold zeros too: the secret is bytes, not text.
    std::string first(32, '\0'), second(32, '\x02');
    // A nonzero byte among zeros: a store that took the secret for zero-ended text would lose it
    // and fail the comparison.
    first[7] = '\xff';
    EXPECT_EQ(store->KeepBoardSecret(first), first);
    // The call returns the secret that is kept, not the one offered, so a caller must use the
    // result. The same holds below after a reopening.
    EXPECT_EQ(store->KeepBoardSecret(second), first);
    store = std::make_unique<SqliteGameStore>(path);
    EXPECT_EQ(store->KeepBoardSecret(second), first);
}
