// What the board learnt from playing a submitted replay again: whether it counts, and if not,
// why, in the words the replay runner uses for the same file.
#pragma once

#include <string>

enum class VerificationOutcome {
    Verified,         // played to its end line, every check and the end matched
    NotAReplay,       // refused before playing: line says where
    TooLong,          // its end lies past the board's limit: refused before playing
    CutShort,         // no end line: nothing on it can count
    NothingVerified,  // no check and no end line
    StoppedEarly,     // the game ended before the recording did
    Diverged,         // the game went another way at frame
    Failed,           // the verifier itself failed (not the replay's fault)
};

struct Verification {
    VerificationOutcome outcome = VerificationOutcome::Failed;
    int score = 0;        // Verified: the score the server's own playback reached
    int frames = 0;       // Verified: the frame of the end line
    int line = 0;         // NotAReplay: the line at fault
    int frame = 0;        // Diverged: the first frame that differs
    std::string message;  // the runner's words for every outcome but Verified
};

// The outcome's name in the board's answers, such as "diverged".
const char* OutcomeName(VerificationOutcome outcome);

// As one line of JSON between the board and its verifier processes, and back.
std::string VerificationToJson(const Verification& verification);
bool VerificationFromJson(const std::string& line, Verification& verification);
