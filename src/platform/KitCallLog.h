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

// Called by the kit operations themselves.
void NoteKitCall(const char* operation, std::initializer_list<long long> args);
