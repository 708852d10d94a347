// Where a recorder's replay lines go: a new file on the desktop, memory in the page.
#pragma once

#include <string_view>

class ReplaySink {
public:
    virtual ~ReplaySink() = default;

    // Lines in the order the game made them, each with its newline.
    virtual void Append(std::string_view lines) = 0;
    // Once per pass of the frame loop: a sink that writes out does so when it is due.
    virtual void FlushWhenDue() {}
    // After the end line: the recording is complete.
    virtual void Close() {}
};
