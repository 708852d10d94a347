// Random-values files come from outside the game: whole numbers are read in order, anything
// else is refused with the word that is wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "replay-format/RandomValues.h"
#include "support/TestFiles.h"

namespace {

// Feeds ParseRandomValues texts whose outcome is known, first inline and then from the corpus
// folder. An accepted text yields its numbers in order; a refused one yields an error and an empty
// list. Corpus file names carry the expected verdict and count, so a new seed file needs no change
// here.
TEST(RandomValues, ReadsWholeNumbersAcrossSpacesAndLines) {
    std::vector<std::uint64_t> values;
    std::string error;
    // The last number is 2^64 - 1, the largest a uint64 holds; one more is refused in the next
    // test.
    ASSERT_TRUE(ParseRandomValues("0 3\n\t3  18446744073709551615\r\n", values, error)) << error;
    EXPECT_EQ(values, (std::vector<std::uint64_t>{0, 3, 3, 18446744073709551615ULL}));
}

TEST(RandomValues, RefusesWhatIsNotAWholeNumber) {
    const struct {
        const char* name;
        const char* text;
        // A quoted word is cut after 40 bytes: the long one has 43, so its control byte, counted
        // once though shown as four characters, and 39 digits stay before the dots.
        const char* error;
    } cases[] = {
        {"negative", "1 -2", "not a non-negative integer: -2"},
        {"plus sign", "+2", "not a non-negative integer: +2"},
        {"too large", "18446744073709551616", "not a non-negative integer: 18446744073709551616"},
        {"fraction", "1.5", "not a non-negative integer: 1.5"},
        {"word", "0 three", "not a non-negative integer: three"},
        {"empty", " \n", "holds no values"},
        {"long word, shortened, its control byte shown escaped",
         "1 \x01"
         "234567890123456789012345678901234567890123",
         "not a non-negative integer: \\x01234567890123456789012345678901234567890..."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint64_t> values;
        std::string error;
        EXPECT_FALSE(ParseRandomValues(row.text, values, error));
        EXPECT_EQ(error, row.error);
        // In "0 three" the 0 is good, but it must not be handed out either.
        EXPECT_TRUE(values.empty()) << "a refused file hands out no values";
    }
}

}  // namespace

namespace {

// The fuzzer's seed files, each named for what the parser must make of it: "accepted-N-..."
// (N values) or "refused-...".
TEST(RandomValuesCorpus, EveryFileIsReadOrRefusedAsItsNameSays) {
    const std::filesystem::path corpus =
        std::filesystem::path(VORBLEX_SOURCE_DIR) / "tests" / "random-values-corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string text = ReadTestFile(entry.path());
        std::vector<std::uint64_t> values;
        std::string error;
        const bool accepted = ParseRandomValues(text, values, error);
        EXPECT_EQ(accepted, name.starts_with("accepted-")) << error;
        // "accepted-" is 9 characters long, so in "accepted-3-x" the count runs from index 9 up to
        // the dash at 10, giving "3".
        if (accepted) {
            EXPECT_EQ(std::to_string(values.size()), name.substr(9, name.find('-', 9) - 9));
        }
        ++files;
    }
    // An empty folder would otherwise pass with nothing checked.
    EXPECT_GT(files, 0);
}

}  // namespace
