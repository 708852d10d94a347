// A game already on the board, sent again, is played again before it is answered: the answer
// is the stored entry only when the runner would verify the file, and the runner's verdict
// otherwise, as for any file.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "BoardProcess.h"

namespace {

std::string Replaced(const std::string& text, const std::string& line, const std::string& with) {
    const std::size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? text
                                   : text.substr(0, at) + with + text.substr(at + line.size());
}

std::string IdOf(const std::string& answer) {
    std::smatch id;
    return std::regex_search(answer, id, std::regex(R"("id":(\d+))")) ? id[1].str() : "";
}

}  // namespace

TEST(BoardDuplicates, AreAnsweredWithTheRunnersVerdict) {
    BoardProcess board;
    ASSERT_NE(board.Port(), 0) << board.Log();
    const std::string game = RecordedGame("short-game.replay");
    const RawAnswer first = Submit(board.Port(), game, "first");
    ASSERT_EQ(first.Status(), 201) << first.bytes;
    const struct {
        const char* what;
        std::string replay;
        int status;
        const char* verdict;  // for a refusal
    } cases[] = {
        {"the same file", game, 200, ""},
        {"the same game recorded on another date",
         std::regex_replace(game, std::regex("# recorded [^\n]*"),
                            "# recorded 2030-01-01T00:00:00Z"),
         200, ""},
        {"a check of another digest",
         Replaced(game, "check 30 59df5575a57ff74f", "check 30 0000000000000000"), 422,
         "\"verdict\":\"diverged\""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const RawAnswer answer = Submit(board.Port(), row.replay, "again");
        EXPECT_EQ(answer.Status(), row.status) << answer.bytes;
        if (row.status == 200) {
            EXPECT_EQ(IdOf(answer.bytes), IdOf(first.bytes));
        }
        EXPECT_NE(answer.bytes.find(row.verdict), std::string::npos) << answer.bytes;
    }
}
