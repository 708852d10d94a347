// The board's answers, apart from HTTP: what a submitted game, the ranking and one game get.
// The routes only carry these to and from the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/BoardDays.h"
#include "board/GameStore.h"
#include "board/RateLimit.h"
#include "board/VerificationBudget.h"
#include "board/VerifierPool.h"

constexpr std::size_t LargestReplayUpload = 1024 * 1024;
constexpr int LargestRankingPage = 100;

struct ApiAnswer {
    int status = 200;
    std::string body;  // JSON, or the replay file itself
    std::string contentType = "application/json";
    int retryAfterSeconds = 0;  // with 429 and 503
};

struct Submission {
    std::string replay;
    std::optional<std::string> name;  // the headers as sent, still percent-encoded
    std::optional<std::string> claim;
    std::string address;
};

class BoardService {
public:
    BoardService(GameStore& games, VerifierPool& pool, RateLimit& limit,
                 VerificationBudget& framesBudget, const BoardDays& calendar, int largestFrames)
        : store(games),
          verifiers(pool),
          rate(limit),
          budget(framesBudget),
          days(calendar),
          maxFrames(largestFrames) {}

    ApiAnswer Submit(const Submission& submission);
    ApiAnswer Ranking(int limit, int offset);
    ApiAnswer Health();
    ApiAnswer Game(std::int64_t id);
    ApiAnswer ReplayFile(std::int64_t id);
    // day is "YYYY-MM-DD" or "today" (the board's day), as sent.
    ApiAnswer Day(const std::string& day);
    ApiAnswer DayRanking(const std::string& day, int limit, int offset);

private:
    std::string EntryJson(const StoredGame& game, const std::optional<std::string>& claim,
                          const std::optional<std::string>& dayRefused = std::nullopt);

    GameStore& store;
    VerifierPool& verifiers;
    RateLimit& rate;
    VerificationBudget& budget;
    const BoardDays& days;
    int maxFrames;
};

// Where the board serves the game page, which a game's "watch" link opens.
constexpr const char* GamePagePath = "/play/";
