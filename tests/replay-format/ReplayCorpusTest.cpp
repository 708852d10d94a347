// The replay files the parser's fuzzer starts from, each with what the parser must make of it
// in its second line: "# expect: accepted" or "# expect: refused L" (line L).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "replay-format/ReplayFile.h"
#include "support/TestFiles.h"

namespace {

std::string SecondLine(const std::string& text) {
    const std::size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(ReplayCorpus, EveryFileIsReadOrRefusedAtItsFaultyLine) {
    const std::filesystem::path corpus =
        std::filesystem::path(VORBLEX_SOURCE_DIR) / "tests" / "replay-corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadTestFile(entry.path());
        std::istringstream expectation(SecondLine(text));
        std::string hash, expect, verdict;
        int line = 0;
        expectation >> hash >> expect >> verdict >> line;
        ASSERT_EQ(hash + " " + expect, "# expect:");

        Replay replay;
        ReplayFileError error;
        const bool accepted = ParseReplay(text, replay, error);
        EXPECT_EQ(accepted ? "accepted" : "refused", verdict) << error.message;
        if (!accepted) {
            EXPECT_EQ(error.line, line) << error.message;
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
