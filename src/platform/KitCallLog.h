// An optional record of the drawing and sound calls the game makes, for tests that check
// exact call sequences. Off unless a recorder is installed.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

struct KitCall {
    std::string operation;  // "DrawRect", "DrawSegment", "SetBlendAlpha", "StartSound", ...
    std::array<long long, 6> args{};

    bool operator==(const KitCall&) const = default;
};

using KitCallLog = std::vector<KitCall>;

// Starts recording into log (nullptr stops it). The log must outlive the recording.
void RecordKitCalls(KitCallLog* log);

// The log being recorded into, if any.
extern KitCallLog* kitCallRecorder;

void RecordKitCall(const char* operation, std::initializer_list<long long> args);

// Called by the kit operations themselves; costs one test while nothing records.
inline void NoteKitCall(const char* operation, std::initializer_list<long long> args) {
    if (kitCallRecorder != nullptr) RecordKitCall(operation, args);
}
