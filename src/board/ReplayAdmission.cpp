// Reading is bounded by the file's size; only playing costs time in proportion to the frames
// a file asks for, so the frames are weighed here, before the game is started.
#include "board/ReplayAdmission.h"

#include <string>

#include "replay-checks/ReplayVerifier.h"

Verification AdmitReplay(std::string_view text, int maxFrames, Replay& replay) {
    Verification admission;
    ReplayFileError error;
    if (!ParseReplay(text, replay, error)) {
        admission.outcome = VerificationOutcome::NotAReplay;
        admission.line = error.line;
        admission.message = "line " + std::to_string(error.line) + ": " + error.message;
        return admission;
    }
    const int frames = FramesToPlay(replay);
    if (frames > maxFrames) {
        admission.outcome = VerificationOutcome::TooLong;
        admission.frame = frames;
        admission.message = "the game asks for " + std::to_string(frames) +
                            " frames, more than this board plays (" + std::to_string(maxFrames) +
                            "); it was not played";
        return admission;
    }
    admission.outcome = VerificationOutcome::Verified;
    return admission;
}
