// Cheap refusals come first (rate, name, the file's own lines, its length, the claim), so a
// verifier only plays a game that could be stored, or one already stored, whose answer must
// still be the runner's verdict.
#include "board/BoardService.h"

#include <nlohmann/json.hpp>

#include "board/BoardHealth.h"
#include "board/ClaimSecret.h"
#include "board/GameIdentity.h"
#include "board/PlayerName.h"
#include "board/ReplayAdmission.h"
#include "board/RequestLog.h"
#include "board/StoreError.h"
#include "challenge/DayText.h"
#include "challenge/HexText.h"
#include "replay-checks/ReplayVerifier.h"
#include "replay-format/LinkReplay.h"
#include "replay-runner/LinkEncoding.h"

namespace {

using Json = nlohmann::json;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ApiAnswer Error(int status, const std::string& message, int retryAfter = 0) {
    return ApiAnswer{status, Dump(Json{{"error", message}}), "application/json", retryAfter};
}

ApiAnswer Refused(const Verification& verification) {
    Json json{{"error", verification.message}, {"verdict", OutcomeName(verification.outcome)}};
    if (verification.outcome == VerificationOutcome::NotAReplay) json["line"] = verification.line;
    if (verification.outcome == VerificationOutcome::Diverged) json["frame"] = verification.frame;
    if (verification.outcome == VerificationOutcome::TooLong) json["frames"] = verification.frame;
    const int status = verification.outcome == VerificationOutcome::Failed ? 500 : 422;
    return ApiAnswer{status, Dump(json)};
}

std::optional<std::string> WatchLink(const std::string& replayText) {
    const std::optional<std::string> packed = RawDeflate(ThinChecksForLink(replayText));
    if (!packed) return std::nullopt;
    return std::string(GamePagePath) + "#replay=" + Base64UrlWithoutPadding(*packed);
}

Json DayOf(const StoredGame& game) {
    return game.challengeDay ? Json(*game.challengeDay) : Json(nullptr);
}

// One row of a ranking, all time or a day's: rank is the game's place in that ranking.
Json RankedJson(const StoredGame& game, std::int64_t rank) {
    return Json{{"id", game.id},         {"name", game.name}, {"score", game.score},
                {"frames", game.frames}, {"rank", rank},      {"date", game.submittedAt},
                {"watch", game.watch},   {"day", DayOf(game)}};
}

// "today" is the board's own day, so a page can ask without knowing the date or the clock.
std::optional<sys_days> NamedDay(const std::string& text, sys_days today) {
    if (text == "today") return today;
    return ParseDayText(text);
}

ApiAnswer NotADay() {
    return Error(400, "a day is written YYYY-MM-DD (a date of the calendar), or is today");
}

std::string NotTheDaysSeed(std::uint64_t seed, sys_days today) {
    return "the challenge " + SeedHex(seed) + " is neither today's (" + DayText(today) +
           ") nor yesterday's (" + DayText(today - std::chrono::days{1}) +
           "), the days taking games: the game counts on the all-time board only";
}

}  // namespace

std::string BoardService::EntryJson(const StoredGame& game, const std::optional<std::string>& claim,
                                    const std::optional<std::string>& dayRefused) {
    Json json = RankedJson(game, store.RankOf(game));
    if (game.challengeDay) json["dayRank"] = store.DayRankOf(game);
    if (dayRefused) json["dayRefused"] = *dayRefused;
    if (claim) json["claim"] = *claim;
    return Dump(json);
}

ApiAnswer BoardService::Submit(const Submission& submission) {
    // The day the game arrived decides which day's challenge it may count for, however long
    // its verification then takes.
    const sys_days arrivedOn = days.Today();
    // The headers are decoded here and only here, and a control character refused before any
    // other check: a NUL would end the text wherever it is read as a C string.
    if (!submission.name) return Error(400, "the game has no name (X-Vorblex-Name)");
    const std::optional<std::string> sentName = PercentDecoded(*submission.name);
    if (!sentName) return Error(400, "the name is not percent-encoded UTF-8");
    const std::optional<std::string> sentClaim =
        submission.claim ? PercentDecoded(*submission.claim) : std::nullopt;
    if (submission.claim && !sentClaim) return Error(400, "the claim is not percent-encoded");
    if (HoldsControlCharacters(*sentName) || HoldsControlCharacters(sentClaim.value_or(""))) {
        return Error(400, "the name or the claim holds a control character");
    }
    if (submission.replay.size() > LargestReplayUpload) {
        return Error(413, "a replay is at most 1 MiB");
    }
    if (const int wait = rate.SecondsToWait(submission.address); wait > 0) {
        return Error(429, "too many games from this address; try again later", wait);
    }
    const NameCheck name = CheckPlayerName(*sentName);
    if (!name.name) return Error(400, name.reason);

    Replay replay;
    const Verification admission = AdmitReplay(submission.replay, maxFrames, replay);
    if (admission.outcome != VerificationOutcome::Verified) return Refused(admission);
    std::optional<std::string> challengeDay, dayRefused;
    if (replay.challenge) {
        if (const std::optional<sys_days> day = days.DayTaking(*replay.challenge, arrivedOn)) {
            challengeDay = DayText(*day);
        } else {
            dayRefused = NotTheDaysSeed(*replay.challenge, arrivedOn);
        }
    }
    const std::string identity = GameIdentity(replay);
    // A game already stored is answered with its entry whatever name it comes under, since
    // nothing is stored; but only once it has been played, so its verdict is the runner's.
    const std::optional<StoredGame> there = store.FindByIdentity(identity);
    std::optional<std::string> newClaim;
    std::string claimHash = ClaimHash(sentClaim.value_or(""));
    if (!there) {
        switch (store.Standing(*name.name, claimHash)) {
            case NameStanding::Claimed:
                return Error(403, "this name is someone else's: send its claim, or choose another");
            case NameStanding::Free:
                // A claim the client made itself is already its own: an answer lost on the
                // way (a timeout, a board killed after the commit) loses nothing, and the
                // game sent again with it finds the name its own.
                if (sentClaim) {
                    if (!IsClaimSecretText(*sentClaim)) {
                        return Error(400, "a claim for a new name is 32 lowercase hex digits");
                    }
                    break;
                }
                newClaim = NewClaimSecret();
                if (!newClaim) return Error(500, "no randomness for a claim; try again");
                claimHash = ClaimHash(*newClaim);
                break;
            case NameStanding::YoursToUse:
                break;
        }
    }

    // Charged before play, whatever the verdict: a file refused after it was played cost as
    // much as one stored. Last of the refusals, so that only a game about to be played pays.
    if (const int wait = budget.SecondsToWait(submission.address, FramesToPlay(replay)); wait > 0) {
        return Error(
            429, "this address has had its minute's share of verification; try again later", wait);
    }
    std::optional<std::future<Verification>> pending =
        verifiers.Submit(submission.address, submission.replay);
    if (!pending) {
        return Error(503, "every verifier is busy; try again shortly",
                     verifiers.RetryAfterSeconds());
    }
    const Verification verification = pending->get();
    if (verification.outcome != VerificationOutcome::Verified) return Refused(verification);
    if (there) return ApiAnswer{200, EntryJson(*there, std::nullopt)};

    const std::optional<std::string> watch = WatchLink(submission.replay);
    if (!watch) return Error(500, "out of memory");
    const NewGame game{
        identity,  *name.name, claimHash,         verification.score, verification.frames,
        DateNow(), *watch,     submission.replay, challengeDay};
    const StoreOutcome stored = store.Store(game);
    switch (stored.result) {
        case StoreResult::NameClaimed:
            return Error(403, "this name is someone else's: send its claim, or choose another");
        case StoreResult::AlreadyThere:
            return ApiAnswer{200, EntryJson(stored.game, std::nullopt)};
        case StoreResult::Stored:
            break;
    }
    return ApiAnswer{
        201, EntryJson(stored.game, stored.nameClaimedNow ? newClaim : std::nullopt, dayRefused)};
}

ApiAnswer BoardService::Health() {
    BoardHealth health{true, verifiers.LiveVerifiers(), verifiers.Verifiers()};
    try {
        store.Ping();
    } catch (const StoreError&) {
        health.databaseReachable = false;
    }
    return HealthAnswer(health);
}

ApiAnswer BoardService::Ranking(int limit, int offset) {
    if (limit < 1 || limit > LargestRankingPage || offset < 0) {
        return Error(400, "limit is 1 to 100, offset 0 or more");
    }
    Json games = Json::array();
    std::int64_t rank = offset;
    for (const StoredGame& game : store.Ranking(limit, offset)) {
        games.push_back(RankedJson(game, ++rank));
    }
    return ApiAnswer{200,
                     Dump(Json{{"total", store.Count()}, {"offset", offset}, {"games", games}})};
}

ApiAnswer BoardService::Game(std::int64_t id) {
    const std::optional<StoredGame> game = store.Find(id);
    if (!game) return Error(404, "no such game");
    return ApiAnswer{200, EntryJson(*game, std::nullopt)};
}

ApiAnswer BoardService::ReplayFile(std::int64_t id) {
    std::optional<std::string> replay = store.Replay(id);
    if (!replay) return Error(404, "no such game");
    return ApiAnswer{200, std::move(*replay), "text/plain; charset=utf-8"};
}

ApiAnswer BoardService::Day(const std::string& text) {
    const sys_days today = days.Today();
    const std::optional<sys_days> day = NamedDay(text, today);
    if (!day) return NotADay();
    const std::optional<DayView> view = days.View(*day, today);
    if (!view) {
        return Error(404, DayText(*day) + " is " + std::to_string((*day - today).count()) +
                              " days after the board's today (" + DayText(today) +
                              "): a day's commitment is shown from " +
                              std::to_string(DaysCommittedAhead) + " days ahead");
    }
    Json json{
        {"day", view->day}, {"commitment", view->commitment}, {"submitUntil", view->submitUntil}};
    if (view->key) json["key"] = *view->key;
    if (view->seed) json["seed"] = *view->seed;
    return ApiAnswer{200, Dump(json)};
}

ApiAnswer BoardService::DayRanking(const std::string& text, int limit, int offset) {
    const std::optional<sys_days> day = NamedDay(text, days.Today());
    if (!day) return NotADay();
    if (limit < 1 || limit > LargestRankingPage || offset < 0) {
        return Error(400, "limit is 1 to 100, offset 0 or more");
    }
    const std::string dayText = DayText(*day);
    Json games = Json::array();
    std::int64_t rank = offset;
    for (const StoredGame& game : store.DayRanking(dayText, limit, offset)) {
        games.push_back(RankedJson(game, ++rank));
    }
    return ApiAnswer{200, Dump(Json{{"day", dayText},
                                    {"total", store.DayCount(dayText)},
                                    {"offset", offset},
                                    {"games", games}})};
}
