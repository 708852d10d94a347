// vorblex-soak: plays many seeded games on the headless kit, checks every frame of each, and
// stops at the first broken rule with the seed that replays it.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "soak/SoakRun.h"

namespace {

// Turns the command line into three settings, then plays games on rising seeds until their summed
// frames reach the total. SoakGameFor expands each seed into a game and RunSoakGame plays it, its
// outcome feeding the running totals. The exit code gives the result: 0 for a pass, 1 for a failed
// game, 2 for bad arguments.
constexpr std::string_view Usage =
    "usage: vorblex-soak [--frames TOTAL] [--first-seed N] [--game-frames N]\n";

struct SoakOptions {
    long long totalFrames = 10'000'000;
    std::uint64_t firstSeed = 1;
    int gameFrames = 30'000;
};

// The whole text must be one positive number that fits the type: "12x" stops short of the end, and
// 0 is refused even as a seed.
template <typename Number>
bool ParseValue(std::string_view text, Number& value) {
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc{} && end == text.data() + text.size() && value > 0;
}

bool ParseOptions(int argc, char* argv[], SoakOptions& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i], value = argv[i + 1];
        const bool ok = name == "--frames" ? ParseValue(value, options.totalFrames)
                        : name == "--first-seed"
                            ? ParseValue(value, options.firstSeed)
                            : name == "--game-frames" && ParseValue(value, options.gameFrames);
        if (!ok) return false;
    }
    // With the program name counted, complete pairs leave argc odd; a lone trailing "--frames"
    // makes it 2 and is refused.
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    SoakOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << Usage;
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    long long frames = 0, draws = 0, games = 0;
    int bestScore = 0;
    std::uint64_t seed = options.firstSeed;
    // The total is looked at only between games, so the last one is played out: at 30,000 frames
    // each, the default total takes 334 games and 10,020,000 frames.
    for (; frames < options.totalFrames; ++seed, ++games) {
        const SoakGame game = SoakGameFor(seed, options.gameFrames);
        const SoakOutcome outcome = RunSoakGame(game);
        frames += outcome.framesStepped;
        draws += outcome.draws;
        bestScore = std::max(bestScore, outcome.score);
        if (!outcome.failure.empty()) {
            // Seed and frame limit are all that shape a game, so both are printed; "--frames 1" is
            // used up by the first game, which keeps the replay to one.
            std::cerr << "vorblex-soak: seed " << seed << " (style " << static_cast<int>(game.style)
                      << "): " << outcome.failure
                      << "\nreplay it with: vorblex-soak --frames 1 --first-seed " << seed
                      << " --game-frames " << options.gameFrames << "\n";
            return 1;
        }
        if (games % 25 == 24) {
            std::cout << "games " << games + 1 << ", frames " << frames << ", best score "
                      << bestScore << std::endl;
        }
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "soak passed: " << games << " games (seeds " << options.firstSeed << " to "
              << seed - 1 << "), " << frames << " frames, " << draws << " draws, best score "
              << bestScore << ", " << seconds << " s\n";
    return 0;
}
