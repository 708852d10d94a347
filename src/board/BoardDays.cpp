// The keys are worked out on each request: two HMACs and a hash, far cheaper than the request.
#include "board/BoardDays.h"

#include <span>

#include "challenge/DayChallenge.h"
#include "challenge/DayText.h"
#include "challenge/HexText.h"

namespace {

// A view of the string's own bytes, not a copy: the string has to outlive it.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

sys_days BoardDays::Today() const {
    if (testToday) return *testToday;
    // Rounds the clock down to the last 00:00 UTC.
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

std::optional<DayView> BoardDays::View(sys_days day, sys_days today) const {
    // Seven days ahead is still shown, eight is not. Past days have no limit here.
    if (day > today + std::chrono::days{DaysCommittedAhead}) return std::nullopt;
    const std::string text = DayText(day);
    const Sha256Digest key = DayKey(BytesOf(boardSecret), text);
    // For 2026-12-16 the games stop at 2026-12-18T00:00:00Z. Key and seed start out empty.
    DayView view{text, LowercaseHex(DayCommitment(key)),
                 DayText(day + std::chrono::days{DaysTakingGames}) + "T00:00:00Z", std::nullopt,
                 std::nullopt};
    // The seed follows from the key, so both wait for the day itself.
    if (day <= today) {
        view.key = LowercaseHex(key);
        view.seed = SeedHex(DaySeed(key));
    }
    return view;
}

// Works for future days too, without View's check, so a caller must not show the result early.
std::uint64_t BoardDays::Seed(sys_days day) const {
    return DaySeed(DayKey(BytesOf(boardSecret), DayText(day)));
}

// Tries today, then yesterday: on the 17th, the seeds of the 17th and the 16th. Another seed gets
// nothing.
std::optional<sys_days> BoardDays::DayTaking(std::uint64_t seed, sys_days today) const {
    for (int back = 0; back < DaysTakingGames; ++back) {
        const sys_days day = today - std::chrono::days{back};
        if (Seed(day) == seed) return day;
    }
    return std::nullopt;
}
