// Sizes in messages about files from outside, the same wording on every system.
#include "platform/InputFile.h"

std::string DescribeByteCount(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = 1024 * 1024;
    if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}
