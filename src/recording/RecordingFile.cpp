// The recording's policy over a new-file output: when and how often to write, and that a
// failure is said once and then leaves the game alone.
#include "recording/RecordingFile.h"

#include <filesystem>
#include <iostream>

namespace {
// Half a second, counted both in time and in frames: frames run faster than 60 a second while
// the game catches up after a stall.
constexpr std::chrono::milliseconds FlushInterval{500};
constexpr int FlushIntervalPasses = 30;
}  // namespace

RecordingFile::~RecordingFile() { Close(); }

bool RecordingFile::Create(const std::string& where) {
    path = where;
    std::string error;
    recording = output.Create(path, error);
    if (!recording) {
        std::cerr << "vorblex-record: cannot record into " << path << ": " << error
                  << "; the game is played unrecorded\n";
        return false;
    }
    lastFlush = std::chrono::steady_clock::now();
    return true;
}

void RecordingFile::Append(std::string_view lines) {
    if (recording) output.Append(lines);
}

void RecordingFile::FlushWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    ++passesSinceFlush;
    if (!recording) return;
    if (now - lastFlush < FlushInterval && passesSinceFlush < FlushIntervalPasses) return;
    lastFlush = now;
    passesSinceFlush = 0;
    std::string error;
    if (!output.Flush(error)) Stop(error);
}

void RecordingFile::Close() {
    if (!recording) return;
    std::string error;
    if (!output.Close(error)) Stop(error);
    recording = false;
}

void RecordingFile::Discard() {
    if (!recording) return;
    std::string ignored;
    output.Close(ignored);
    recording = false;
    std::error_code alsoIgnored;
    std::filesystem::remove(path, alsoIgnored);
}

void RecordingFile::Stop(const std::string& reason) {
    std::cerr << "vorblex-record: cannot write " << path << ": " << reason
              << "; the game goes on unrecorded\n";
    recording = false;
    std::string ignored;
    output.Close(ignored);
}
