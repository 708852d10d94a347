// The recorder's command line: one file to record into, perhaps a challenge to play, or --help.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RecordRequest { Record, Help, Refused };

struct RecordArguments {
    RecordRequest request = RecordRequest::Refused;
    std::string file;                        // for Record
    std::optional<std::uint64_t> challenge;  // for Record: the seed of the pieces, when given
    std::string error;                       // for Refused, one line
};

// "--" ends the options, so a file whose name starts with "-" can still be recorded into.
RecordArguments ParseRecordArguments(const std::vector<std::string_view>& arguments);

constexpr const char* RecordUsage =
    "usage: vorblex-record FILE\n"
    "       vorblex-record --challenge SEED FILE\n"
    "       vorblex-record --help\n"
    "plays vorblex in its window and records the game into FILE, a new file;\n"
    "with --challenge, the game gets the pieces of the challenge SEED (16 hexadecimal digits)\n";
