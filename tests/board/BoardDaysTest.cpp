// The board's days against the day keys worked out apart from this code (the vectors of the
// challenge library's own test): a day shows its commitment from 7 days ahead and its key and
// seed from the day on, and a seed is taken for its day on that day and the next only.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "board/BoardDays.h"
#include "challenge/DayText.h"
#include "challenge/HexText.h"

namespace {

using namespace std::chrono;

constexpr sys_days December16 = 2026y / December / 16;
constexpr sys_days December17 = 2026y / December / 17;
constexpr std::uint64_t December16Seed = 0xbbe48204f0353b79ull;
constexpr std::uint64_t December17Seed = 0xfcc4eda69aa6e4e0ull;

BoardDays Counting() {
    const auto secret =
        BytesFromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f").value();
    return BoardDays(std::string(secret.begin(), secret.end()), December17);
}

}  // namespace

TEST(BoardDays, ShowsTheCommitmentAheadAndTheKeyFromTheDayOn) {
    const BoardDays board = Counting();
    EXPECT_EQ(board.Today(), December17);
    const struct {
        const char* what;
        sys_days day;
        bool shown, revealed;
    } cases[] = {
        {"yesterday", December16, true, true},
        {"today", December17, true, true},
        {"tomorrow", December17 + days{1}, true, false},
        {"a week ahead", December17 + days{7}, true, false},
        {"eight days ahead", December17 + days{8}, false, false},
        {"long past", sys_days{2001y / January / 1}, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const std::optional<DayView> view = board.View(row.day, board.Today());
        ASSERT_EQ(view.has_value(), row.shown);
        if (!view) continue;
        EXPECT_EQ(view->key.has_value(), row.revealed);
        EXPECT_EQ(view->seed.has_value(), row.revealed);
        EXPECT_EQ(view->commitment.size(), 64u);
    }
    const std::optional<DayView> today = board.View(December17, December17);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->day, "2026-12-17");
    EXPECT_EQ(today->key, "dacd5a67ea431ede610069a1c5ed378a38b56fc5e7c3d7f93dee1c7a16adc3d1");
    EXPECT_EQ(today->seed, "fcc4eda69aa6e4e0");
    EXPECT_EQ(today->commitment,
              "523438067579000ec763c78bff537d44684ea1f30a27e1c062a7fd5eb96ed5b6");
    EXPECT_EQ(today->submitUntil, "2026-12-19T00:00:00Z");
    // The commitment shown the day before is the same as the one shown on the day.
    EXPECT_EQ(board.View(December17, December16)->commitment, today->commitment);
}

TEST(BoardDays, TakesASeedOnItsDayAndTheNextOnly) {
    const BoardDays board = Counting();
    const struct {
        const char* what;
        std::uint64_t seed;
        sys_days arrivedOn;
        std::optional<sys_days> countsFor;
    } cases[] = {
        {"on its day", December16Seed, December16, December16},
        {"the day after", December16Seed, December17, December16},
        {"two days after", December16Seed, December17 + days{1}, std::nullopt},
        {"the day before", December17Seed, December16, std::nullopt},
        {"a seed of no day", December16Seed + 1, December17, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(board.DayTaking(row.seed, row.arrivedOn), row.countsFor);
    }
}

// A board in service takes its day from the real clock; a day taken a little late or early would
// reveal tomorrow's key and seed before tomorrow. The call may straddle midnight, so its answer
// is the UTC date either just before it or just after it.
TEST(BoardDays, OnTheRealClockTodayIsTheUtcDate) {
    const BoardDays board("board secret", std::nullopt);
    const sys_days before = floor<days>(system_clock::now());
    const sys_days today = board.Today();
    const sys_days after = floor<days>(system_clock::now());
    EXPECT_TRUE(today == before || today == after)
        << "today " << DayText(today) << ", the clock's date " << DayText(before);
    // The day after the clock's date, read after the board's, is still to come for the board.
    EXPECT_FALSE(board.View(after + days{1}, today)->key.has_value());
}
