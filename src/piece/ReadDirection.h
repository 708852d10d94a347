// The arrow-key arbiter of play: which one move the arrow keys ask for in this frame.
#pragma once

#include "piece/MoveCommand.h"

class InputState;

MoveCommand ReadDirection(const InputState& input);
