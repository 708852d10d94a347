// The half of ReadInputFile that is the same on every system: the wording of its refusals, and
// reading to the end within the bound through whichever read call the system has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "files/InputFile.h"

InputFile RefusedInput(InputFileOutcome outcome, std::string reason);

// Refused as larger than maxBytes, naming both sizes.
InputFile TooLargeInput(std::uint64_t bytes, std::uint64_t maxBytes);

// One call of the system's read: how many bytes it put at into (at most room), 0 at the end
// of the file, or -1 with the system's reason.
using ReadChunk = std::function<long long(char* into, std::size_t room, std::string& reason)>;

// Reads to the end. The file may have grown since it was measured at expectedBytes, so the
// bound is kept here too.
InputFile ReadToEnd(std::uint64_t expectedBytes, std::uint64_t maxBytes, const ReadChunk& read);
