// list prints every game, best first, one a line, with the day whose challenge it counted for
// (names hold only letters, digits, spaces and "-_.", so they are printed as they are); remove
// takes one game off the board; release gives a name a new claim.
#include "board/BoardCommands.h"

#include <iostream>

#include "board/ClaimSecret.h"
#include "board/OpenGameStore.h"
#include "board/PlayerName.h"
#include "board/StoreError.h"

namespace {
// Rows asked of the store at a time, so a long board is never held in memory whole. The loop in
// ListGames also ends by this number, so the query and the test have to use the same one.
constexpr int ListPage = 1000;
}

int ListGames(const BoardOptions& options) {
    try {
        const std::unique_ptr<GameStore> store = OpenGameStore(options);
        std::cout << "rank\tid\tscore\tframes\tdate\tday\tname\n";
        // Counted on across the pages: the second page's first game is 1001.
        int rank = 0;
        for (int offset = 0;; offset += ListPage) {
            const std::vector<StoredGame> games = store->Ranking(ListPage, offset);
            for (const StoredGame& game : games) {
                // A game that counted for no day's challenge prints "-", so each line keeps its
                // seven columns.
                std::cout << ++rank << '\t' << game.id << '\t' << game.score << '\t' << game.frames
                          << '\t' << game.submittedAt << '\t' << game.challengeDay.value_or("-")
                          << '\t' << game.name << '\n';
            }
            // A page short of full is the last. With 2500 games the offsets are 0, 1000 and 2000,
            // and the third page's 500 end the loop; with exactly 2000 the third page is empty and
            // ends it too.
            if (games.size() < ListPage) break;
        }
        return 0;
    } catch (const StoreError& error) {
        std::cerr << "vorblex-board: " << error.what() << "\n";
        return 1;
    }
}

int RemoveGame(const BoardOptions& options) {
    try {
        const std::unique_ptr<GameStore> store = OpenGameStore(options);
        // False means there was no game with this id: that is status 1, as a store failure is.
        if (!store->Remove(options.removeId)) {
            std::cerr << "vorblex-board: no game " << options.removeId << "\n";
            return 1;
        }
        std::cerr << "vorblex-board: removed game " << options.removeId << "\n";
        return 0;
    } catch (const StoreError& error) {
        std::cerr << "vorblex-board: " << error.what() << "\n";
        return 1;
    }
}

// The name is checked and the claim made before the store is opened, so a malformed name or a lack
// of randomness leaves the database untouched.
int ReleaseName(const BoardOptions& options) {
    const NameCheck name = CheckPlayerName(options.releaseName);
    if (!name.name) {
        std::cerr << "vorblex-board: " << name.reason << "\n";
        return 1;
    }
    const std::optional<std::string> claim = NewClaimSecret();
    if (!claim) {
        std::cerr << "vorblex-board: no randomness for a claim\n";
        return 1;
    }
    try {
        const std::unique_ptr<GameStore> store = OpenGameStore(options);
        // The store is given only the claim's hash; the claim itself exists just in this run.
        if (!store->ReplaceClaim(*name.name, ClaimHash(*claim))) {
            std::cerr << "vorblex-board: no player is named " << *name.name << "\n";
            return 1;
        }
        // Printed only once the store has taken the hash, and alone on stdout: the words go to
        // stderr, so a redirect catches the bare claim.
        std::cout << *claim << "\n";
        std::cerr << "vorblex-board: " << *name.name
                  << " has a new claim (above); the old one no longer counts\n";
        return 0;
    } catch (const StoreError& error) {
        std::cerr << "vorblex-board: " << error.what() << "\n";
        return 1;
    }
}

int CheckGames(const BoardOptions& options) {
    try {
        const std::unique_ptr<GameStore> store = OpenGameStore(options);
        std::string report;
        const bool good = store->CheckIntegrity(report);
        // The report is printed whether the check passed or not; only the status differs.
        std::cout << report;
        return good ? 0 : 1;
    } catch (const StoreError& error) {
        std::cerr << "vorblex-board: " << error.what() << "\n";
        return 1;
    }
}
