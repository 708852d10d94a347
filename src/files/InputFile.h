// Reading a file that comes from outside the program (a key script, a list of random values, a
// sound): only a regular file is read, only up to a size, and nothing about it can make the
// reader wait or run out of memory.
#pragma once

#include <cstdint>
#include <string>

enum class InputFileOutcome {
    Read,
    Missing,         // nothing at the path
    CannotOpen,      // not readable: reason holds the system's word for it
    NotRegularFile,  // a directory, pipe, socket or device
    TooLarge,
    ReadFailed,
};

struct InputFile {
    InputFileOutcome outcome = InputFileOutcome::CannotOpen;
    std::string bytes;   // the whole file, when it was read
    std::string reason;  // for a message when it was not, such as "not a regular file"
};

// Reads the whole file at path. A file that is not a regular file is refused without being
// opened, so a FIFO with no writer or an endless device cannot block or flood the reader, and
// a file larger than maxBytes is refused before anything is read, with its size named.
InputFile ReadInputFile(const std::string& path, std::uint64_t maxBytes);

// A size for messages: "64 MiB" for whole mebibytes, else "1234 bytes".
std::string DescribeByteCount(std::uint64_t bytes);
