// The kits' side of FrameIsSeen: whether the frame now beginning will be looked at.
#pragma once

// Said by a kit at the head of each frame (in PumpWindowMessages) and kept for the whole frame,
// so a frame is drawn whole or not at all. Seen until a kit says otherwise.
void SetFrameSeen(bool seen);
