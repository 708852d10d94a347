// The key scripts the parser's fuzzer starts from, each with what the parser must make of it in
// its first line: "# expect: accepted N" (N key changes) or "# expect: refused L" (line L).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "replay-format/KeyScript.h"
#include "support/TestFiles.h"

namespace {

TEST(KeyScriptCorpus, EveryScriptIsReadOrRefusedAtItsFaultyLine) {
    const std::filesystem::path corpus =
        std::filesystem::path(VORBLEX_SOURCE_DIR) / "tests" / "key-script-corpus";
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadTestFile(entry.path());
        std::istringstream head(text.substr(0, text.find('\n')));
        std::string hash, expect, verdict;
        int number = -1;
        head >> hash >> expect >> verdict >> number;
        ASSERT_EQ(hash + " " + expect, "# expect:");

        KeyTimeline changes;
        KeyScriptError error;
        const bool accepted = ParseKeyScript(text, changes, error);
        EXPECT_EQ(accepted ? "accepted" : "refused", verdict) << error.message;
        EXPECT_EQ(accepted ? static_cast<int>(changes.Size()) : error.line, number)
            << error.message;
        EXPECT_TRUE(accepted || !error.message.empty());
        ++scripts;
    }
    EXPECT_GT(scripts, 0);
}

}  // namespace
