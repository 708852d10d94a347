// Ranges are not served: the board's pages need none, and each range asked for would be another
// copy of the file in the answer. Every answer is the whole file, however many ranges a request
// names and wherever it asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "BoardProcess.h"

namespace {

// Asks a running board for the same files with different Range headers and compares each body with
// the complete content. The test first writes a page file and submits a recorded game, because the
// path of a stored replay contains the id the board gives in its answer. Get builds each request
// with Connection: close, so Exchange returns when the board is done instead of waiting out its
// time limit.
std::string Get(const std::string& path, const std::string& range) {
    return "GET " + path + " HTTP/1.1\r\nHost: b\r\nConnection: close\r\nRange: " + range +
           "\r\n\r\n";
}

std::string Body(const RawAnswer& answer) {
    const std::size_t end = answer.bytes.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.bytes.substr(end + 4);
}

// Each range covers the whole file: a count of 3 gives "bytes=0-,0-,0-".
std::string ManyRanges(int count) {
    std::string range = "bytes=0-";
    for (int i = 1; i < count; ++i) range += ",0-";
    return range;
}

}  // namespace

TEST(BoardRanges, EveryAnswerIsTheWholeFile) {
    const std::string page(20000, 'p');
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vorblex-ranges-page-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "page.wasm", std::ios::binary) << page;
    BoardProcess board({"--board-page", folder.string()});
    ASSERT_NE(board.Port(), 0) << board.Log();
    const std::string game = RecordedGame("short-game.replay");
    const RawAnswer stored = Submit(board.Port(), game, "ranges");
    std::smatch id;
    // The id is captured as text and goes straight into the path of the replay.
    ASSERT_TRUE(std::regex_search(stored.bytes, id, std::regex(R"("id":(\d+))"))) << stored.bytes;
    const std::string replay = "/api/games/" + id[1].str() + "/replay";
    const struct {
        const char* what;
        std::string path, range, whole;
    } cases[] = {
        {"2,600 ranges of a page file", "/page.wasm", ManyRanges(2600), page},
        {"one range of a page file", "/page.wasm", "bytes=0-9", page},
        {"a range past the end of a page file", "/page.wasm", "bytes=90000-", page},
        {"1,000 ranges of a stored replay", replay, ManyRanges(1000), game},
        {"one range of a stored replay", replay, "bytes=0-9", game},
        {"a range that is not one", replay, "bytes=x", game},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const RawAnswer answer = Exchange(board.Port(), Get(row.path, row.range));
        EXPECT_EQ(answer.Status(), 200) << answer.bytes.substr(0, 300);
        EXPECT_EQ(answer.bytes.find("Content-Range"), std::string::npos);
        // Compared inside EXPECT_TRUE so that a failure prints a size rather than two bodies of up
        // to 20000 bytes or more.
        EXPECT_TRUE(Body(answer) == row.whole) << Body(answer).size() << " bytes";
    }
    std::filesystem::remove_all(folder);
}
