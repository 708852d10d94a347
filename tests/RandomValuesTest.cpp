// Random-values files come from outside the game: whole numbers are read in order, anything
// else is refused with the word that is wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "replay/RandomValues.h"

namespace {

// Two tests pin down both outcomes of ParseRandomValues: a text that parses, with order and
// duplicates kept across spaces, tabs and CRLF line ends, and texts that make it return false with
// an exact message.
TEST(RandomValues, ReadsWholeNumbersAcrossSpacesAndLines) {
    std::vector<std::uint64_t> values;
    std::string error;
    ASSERT_TRUE(ParseRandomValues("0 3\n\t3  18446744073709551615\r\n", values, error)) << error;
    EXPECT_EQ(values, (std::vector<std::uint64_t>{0, 3, 3, 18446744073709551615ULL}));
}

// The largest std::uint64_t is 18446744073709551615, which the test above accepts; the too large
// row is one higher and must be refused, not wrapped round to 0.
TEST(RandomValues, RefusesWhatIsNotAWholeNumber) {
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"negative", "1 -2", "not a non-negative integer: -2"},
        {"plus sign", "+2", "not a non-negative integer: +2"},
        {"too large", "18446744073709551616", "not a non-negative integer: 18446744073709551616"},
        {"fraction", "1.5", "not a non-negative integer: 1.5"},
        {"word", "0 three", "not a non-negative integer: three"},
        {"empty", " \n", "holds no values"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint64_t> values;
        std::string error;
        EXPECT_FALSE(ParseRandomValues(row.text, values, error));
        EXPECT_EQ(error, row.error);
        // The negative and word rows put a good number before the bad word, so numbers already
        // read must not be left behind either.
        EXPECT_TRUE(values.empty()) << "a refused file hands out no values";
    }
}

}  // namespace
