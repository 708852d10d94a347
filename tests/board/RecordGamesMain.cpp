// vorblex-board-test-games OUTDIR COUNT FRAMES FIRSTSEED [CHALLENGE]: records COUNT games of
// FRAMES frames each, played on the headless kit by the planning bot from seeds FIRSTSEED on, as
// vorblex-record would record them (the player closing the window at the last frame). The
// board's tests and benchmark submit them: every one a different, genuine game. With CHALLENGE
// (16 hexadecimal digits) every game is a challenge game of that seed, as vorblex-record
// --challenge records one: the pieces are the seed's, the file has its challenge line and no
// random lines; the bot's keys still differ from game to game. With --idle, one game of FRAMES
// frames in which no key is pressed, into FILE.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "bot/BotRecording.h"
#include "replay-format/DigestText.h"

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string(argv[1]) == "--idle") {
        return RecordIdleGame(argv[2], std::stoi(argv[3])) ? 0 : 1;
    }
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: vorblex-board-test-games OUTDIR COUNT FRAMES FIRSTSEED [CHALLENGE]\n"
                     "       vorblex-board-test-games --idle FILE FRAMES\n";
        return 2;
    }
    std::optional<std::uint64_t> challenge;
    if (argc == 6) {
        challenge = ParseDigest(argv[5]);
        if (!challenge) {
            std::cerr << "vorblex-board-test-games: a challenge is 16 lowercase hexadecimal "
                         "digits\n";
            return 2;
        }
    }
    const std::filesystem::path folder = argv[1];
    const int count = std::stoi(argv[2]), frames = std::stoi(argv[3]);
    const std::uint64_t firstSeed = std::stoull(argv[4]);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const std::string path = (folder / ("game-" + std::to_string(i) + ".replay")).string();
        if (!RecordBotGame(path, frames, firstSeed + static_cast<std::uint64_t>(i), challenge)) {
            std::cerr << "vorblex-board-test-games: cannot record " << path << "\n";
            return 1;
        }
    }
    return 0;
}
