// The kit's drawing operations, shared by every backend: all of them draw into the canvas, and
// none of them does anything in a frame nobody will see. The opacity is kept all the same: it
// costs nothing and carries over into the next frame that is seen.
#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Kit.h"
#include "platform/KitCallLog.h"

Color MakeColor(int red, int green, int blue) {
    return PackColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

int ClearBackBuffer() {
    if (!FrameIsSeen()) return 0;
    TheCanvas().Clear(MakeColor(0, 0, 0));
    return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, Color color, int fill) {
    NoteKitCall("DrawRect", {x1, y1, x2, y2, color, fill});
    if (!FrameIsSeen()) return 0;
    if (fill != 0) {
        TheCanvas().FillRect(x1, y1, x2, y2, color);
    } else {
        TheCanvas().OutlineRect(x1, y1, x2, y2, color);
    }
    return 0;
}

int DrawSegment(int x1, int y1, int x2, int y2, Color color, int thickness) {
    NoteKitCall("DrawSegment", {x1, y1, x2, y2, color, thickness});
    if (!FrameIsSeen()) return 0;
    TheCanvas().Segment(x1, y1, x2, y2, color);
    return 0;
}

int SetBlendAlpha(int mode, int alpha) {
    NoteKitCall("SetBlendAlpha", {mode, alpha});
    TheCanvas().SetAlpha(mode == BlendOff ? Canvas::Opaque : alpha);
    return 0;
}
