// Verification is shared by address: one address sending the costliest file the board takes, as
// fast as it is let, neither holds another address's game behind its queue nor gets more than
// its minute's frames played.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BoardProcess.h"

namespace {

using namespace std::chrono_literals;

// Two hours of play, the longest game the board plays: about 0.7 s of a verifier each.
constexpr int LongestGameFrames = 432'000;
constexpr int AttackerSends = 3;  // the third is past the default million frames a minute

struct Answered {
    std::string who;
    int status;
};

}  // namespace

TEST(BoardFairness, AnotherAddressesGameIsPlayedBeforeAnAttackersQueuedFiles) {
    const std::string cutShort = IdleGameCutShort(LongestGameFrames);
    ASSERT_FALSE(cutShort.empty());
    BoardProcess board({"--verifiers", "1"});
    ASSERT_NE(board.Port(), 0) << board.Log();

    std::mutex mutex;
    std::vector<Answered> order;
    const auto note = [&](std::string who, const RawAnswer& answer) {
        std::lock_guard lock(mutex);
        order.push_back(Answered{std::move(who), answer.Status()});
    };
    std::vector<std::thread> attackers;
    for (int i = 0; i < AttackerSends; ++i) {
        attackers.emplace_back([&, i] {
            note("attacker",
                 ExchangeFrom("127.0.0.2", board.Port(),
                              SubmissionRequest(cutShort, "idle" + std::to_string(i)), 60s));
        });
        std::this_thread::sleep_for(100ms);  // each queued in turn, before the game below
    }
    note("legitimate",
         Exchange(board.Port(), SubmissionRequest(RecordedGame("short-game.replay"), "legitimate"),
                  60s));
    for (std::thread& attacker : attackers) attacker.join();

    std::string seen;
    for (const Answered& answer : order)
        seen += answer.who + " " + std::to_string(answer.status) + ", ";
    SCOPED_TRACE(seen);
    // The third file was past the address's frames, whatever its verdict would have been.
    EXPECT_EQ(std::count_if(order.begin(), order.end(),
                            [](const Answered& a) { return a.status == 429; }),
              1);
    const auto legitimate = std::find_if(order.begin(), order.end(),
                                         [](const Answered& a) { return a.who == "legitimate"; });
    ASSERT_NE(legitimate, order.end());
    EXPECT_EQ(legitimate->status, 201);
    // At most the one attacker's file already being played went before it.
    const long playedBefore = std::count_if(order.begin(), legitimate, [](const Answered& a) {
        return a.who == "attacker" && a.status == 422;
    });
    EXPECT_LE(playedBefore, 1) << board.Log();
    EXPECT_EQ(std::count_if(order.begin(), order.end(),
                            [](const Answered& a) { return a.status == 422; }),
              AttackerSends - 1);
}
