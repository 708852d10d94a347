// The arrow-key arbiter of play: which one move the arrow keys ask for in this frame.
#include "piece/ReadDirection.h"

#include "app/InputState.h"
#include "app/KeyCodes.h"
#include "piece/MoveCommand.h"

MoveCommand lastDirection = MoveNone;

namespace {

// A held arrow rests for this many frames after its first move, then repeats every second frame.
constexpr int RepeatDelayFrames = 10;

bool Repeating(int heldFrames) { return heldFrames > RepeatDelayFrames; }

bool ActsThisFrame(int heldFrames) {
    return heldFrames == 1 || (Repeating(heldFrames) && heldFrames % 2 == 1);
}

// With all three held, the most recent press wins; the smallest count is the most recent.
MoveCommand MostRecentOfThree(int down, int left, int right) {
    if (down < left && down < right) return MoveSoftDrop;
    return left >= right ? MoveRight : MoveLeft;
}

MoveCommand Remember(MoveCommand move) {
    lastDirection = move;
    return move;
}

}  // namespace

MoveCommand ReadDirection(const InputState& input) {
    const int up = input.HeldFrames(KeyUp);
    const int down = input.HeldFrames(KeyDown);
    const int left = input.HeldFrames(KeyLeft);
    const int right = input.HeldFrames(KeyRight);
    if (up == 1) return MoveHardDrop;
    if (down != 0 && left != 0 && right != 0) return MostRecentOfThree(down, left, right);
    // Down held with a sideways arrow alternates the two, one each frame.
    const bool sidewaysRepeating = (lastDirection == MoveLeft && Repeating(left)) ||
                                   (lastDirection == MoveRight && Repeating(right));
    if (Repeating(down) && sidewaysRepeating) return Remember(MoveSoftDrop);
    if (lastDirection == MoveSoftDrop && Repeating(left) && Repeating(down)) {
        return Remember(MoveLeft);
    }
    if (lastDirection == MoveSoftDrop && Repeating(right) && Repeating(down)) {
        return Remember(MoveRight);
    }
    if (ActsThisFrame(down)) return Remember(MoveSoftDrop);
    if (ActsThisFrame(left)) return Remember(MoveLeft);
    if (ActsThisFrame(right)) return Remember(MoveRight);
    return Remember(MoveNone);
}
