// The recorder's command line: one file to record into, or --help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class RecordRequest { Record, Help, Refused };

struct RecordArguments {
    RecordRequest request = RecordRequest::Refused;
    std::string file;   // for Record
    std::string error;  // for Refused, one line
};

// "--" ends the options, so a file whose name starts with "-" can still be recorded into.
RecordArguments ParseRecordArguments(const std::vector<std::string_view>& arguments);

constexpr const char* RecordUsage =
    "usage: vorblex-record FILE\n"
    "       vorblex-record --help\n"
    "plays vorblex in its window and records the game into FILE, a new file\n";
