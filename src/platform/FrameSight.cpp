// Whether the frame in progress will be looked at; every kit's drawing operations ask it.
#include "platform/FrameSight.h"

#include "platform/Kit.h"

namespace {
bool frameSeen = true;
}

void SetFrameSeen(bool seen) { frameSeen = seen; }
bool FrameIsSeen() { return frameSeen; }
