// Reading in chunks up to the bound, and the sizes in the messages about it.
#include "files/BoundedRead.h"

// Reads a file through a caller's read function without letting it grow past a bound, and words
// the refusals. ReadToEnd reports its failures through the two refusal builders, which leave the
// bytes empty.
InputFile RefusedInput(InputFileOutcome outcome, std::string reason) {
    return {outcome, {}, std::move(reason)};
}

InputFile TooLargeInput(std::uint64_t bytes, std::uint64_t maxBytes) {
    return RefusedInput(InputFileOutcome::TooLarge, DescribeByteCount(bytes) + ", more than the " +
                                                        DescribeByteCount(maxBytes) + " allowed");
}

InputFile ReadToEnd(std::uint64_t expectedBytes, std::uint64_t maxBytes, const ReadChunk& read) {
    constexpr std::size_t Chunk = 64 * 1024;
    std::string bytes(static_cast<std::size_t>(expectedBytes), '\0');
    std::size_t filled = 0;
    for (;;) {
        // A full buffer does not prove the end, so it grows and reads on until a read returns 0.
        // With 10 bytes expected and 10 allowed, it grows once to find the end; an eleventh byte
        // is caught after the loop.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return TooLargeInput(bytes.size(), maxBytes);
            bytes.resize(bytes.size() + Chunk);
        }
        std::string reason;
        const long long got = read(bytes.data() + filled, bytes.size() - filled, reason);
        if (got < 0) return RefusedInput(InputFileOutcome::ReadFailed, reason);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return TooLargeInput(filled, maxBytes);
    bytes.resize(filled);
    bytes.shrink_to_fit();
    return {InputFileOutcome::Read, std::move(bytes), {}};
}

std::string DescribeByteCount(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = 1024 * 1024;
    // 2097152 becomes "2 MiB", but 1572864 stays in bytes, so no size is rounded.
    if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}
