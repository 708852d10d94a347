// The board's days: each UTC day's challenge from the board's secret, what of it may be shown
// when, and for which day a submitted challenge game counts.
//   - A day's commitment is shown from 7 days ahead; its key and seed from 00:00 UTC of the day.
//   - A challenge game counts for day D when its seed is D's and it arrives before 00:00 UTC of
//     D + 2: so at any moment only today's and yesterday's seeds are taken.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using std::chrono::sys_days;

constexpr int DaysCommittedAhead = 7;
// From the day's 00:00 UTC until this many days later.
constexpr int DaysTakingGames = 2;

// A day as the board serves it, every value lowercase hexadecimal.
struct DayView {
    std::string day;                  // YYYY-MM-DD
    std::string commitment;           // SHA-256 of the key
    std::string submitUntil;          // when the day stops taking games, as 2026-12-18T00:00:00Z
    std::optional<std::string> key;   // from the day's start only
    std::optional<std::string> seed;  // 16 digits, from the day's start only
};

class BoardDays {
public:
    // fixedToday holds the board's day still (for tests only); without it, the real UTC day.
    BoardDays(std::string secret, std::optional<sys_days> fixedToday)
        : boardSecret(std::move(secret)), testToday(fixedToday) {}

    sys_days Today() const;
    // Nothing for a day further ahead of today than DaysCommittedAhead.
    std::optional<DayView> View(sys_days day, sys_days today) const;
    std::uint64_t Seed(sys_days day) const;
    // The day a challenge game of this seed counts for when it arrives on `today`.
    std::optional<sys_days> DayTaking(std::uint64_t seed, sys_days today) const;

private:
    std::string boardSecret;
    std::optional<sys_days> testToday;
};
