// The playback buffers of one loaded clip: each start takes the next buffer in turn, cutting
// off only what that buffer was still playing, and the clip is playing while any buffer is.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Kit.h"

class ClipVoices {
public:
    ClipVoices(int buffers, double clipLengthMs)
        : endsMs(static_cast<std::size_t>(std::clamp(buffers, 1, MaxSoundBuffers)), 0.0),
          lengthMs(clipLengthMs) {}

    // Returns the buffer the start plays on.
    int Start(double nowMs) {
        const int buffer = next;
        endsMs[static_cast<std::size_t>(buffer)] = nowMs + lengthMs;
        next = (next + 1) % static_cast<int>(endsMs.size());
        return buffer;
    }

    bool IsPlaying(double nowMs) const {
        return std::any_of(endsMs.begin(), endsMs.end(),
                           [nowMs](double end) { return nowMs < end; });
    }

    int Buffers() const { return static_cast<int>(endsMs.size()); }

    // A clip is loaded in the background: until its length is known its starts play nothing.
    void SetLength(double clipLengthMs) { lengthMs = clipLengthMs; }

private:
    std::vector<double> endsMs;  // when each buffer's last start finishes; 0 before any start
    double lengthMs;
    int next = 0;
};
