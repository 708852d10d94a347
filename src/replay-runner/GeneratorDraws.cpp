// Each row starts a fresh generator, so rows can be compared one by one.
#include "replay-runner/GeneratorDraws.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

#include "files/InputFile.h"
#include "platform/RandomSource.h"
#include "replay-format/DigestText.h"
#include "replay-format/LineWords.h"
#include "replay-format/ShownText.h"

namespace {

constexpr int BadTable = 2;
constexpr std::uint64_t LargestTableBytes = 1024 * 1024;
// Enough for any comparison, few enough that a table cannot ask for a night's work or fill the
// memory with its answer.
constexpr long long MostDrawsPerRow = 100000;
constexpr long long MostDrawsPerTable = 1000000;
constexpr long long LargestRange = 2147483647;

struct Row {
    std::uint64_t seed = 0;
    int range = 0;
    int count = 0;
};

// An empty message when the line is a row or blank (with `row` set only for a row).
std::string ParseRow(std::string_view line, std::optional<Row>& row) {
    row.reset();
    line = line.substr(0, line.find('#'));
    std::string_view seedWord, rangeWord, countWord, extra;
    if (!TakeWord(line, seedWord)) return {};
    if (!TakeWord(line, rangeWord) || !TakeWord(line, countWord) || TakeWord(line, extra)) {
        return "a row is SEED N COUNT";
    }
    const std::optional<std::uint64_t> seed = ParseDigest(seedWord);
    if (!seed) return "not a seed of 16 lowercase hexadecimal digits: " + Quoted(seedWord);
    long long range = 0, count = 0;
    if (!ParseDecimal(rangeWord, LargestRange, range)) {
        return "not a range 0.." + std::to_string(LargestRange) + ": " + Quoted(rangeWord);
    }
    if (!ParseDecimal(countWord, MostDrawsPerRow, count)) {
        return "not a count 0.." + std::to_string(MostDrawsPerRow) + ": " + Quoted(countWord);
    }
    row = Row{*seed, static_cast<int>(range), static_cast<int>(count)};
    return {};
}

std::string RowDraws(const Row& row) {
    RandomSource generator;
    generator.Seed(row.seed);
    std::string text = DigestText(row.seed) + " " + std::to_string(row.range);
    for (int i = 0; i < row.count; ++i) text += " " + std::to_string(generator.UpTo(row.range));
    return text + "\n";
}

}  // namespace

int PrintGeneratorDraws(const std::string& tablePath) {
    InputFile file = ReadInputFile(tablePath, LargestTableBytes);
    if (file.outcome != InputFileOutcome::Read) {
        std::cerr << "vorblex-replay: cannot read draw table " << tablePath << ": " << file.reason
                  << "\n";
        return BadTable;
    }
    // Every row is checked before anything is printed: a faulty table prints nothing.
    std::string out;
    long long draws = 0;
    std::string_view text = file.bytes;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        std::optional<Row> row;
        if (const std::string error = ParseRow(line, row); !error.empty()) {
            std::cerr << "vorblex-replay: " << tablePath << ":" << lineNumber << ": " << error
                      << "\n";
            return BadTable;
        }
        if (!row) continue;
        draws += row->count;
        if (draws > MostDrawsPerTable) {
            std::cerr << "vorblex-replay: " << tablePath << ":" << lineNumber << ": more than "
                      << MostDrawsPerTable << " draws in the table\n";
            return BadTable;
        }
        out += RowDraws(*row);
    }
    std::cout << out;
    return 0;
}
