// The bounded reader: the kind and size are checked on the open descriptor, so a file swapped
// for a FIFO between the first look and the open is still refused.
#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class Descriptor {
public:
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Get() const { return fd; }

private:
    int fd;
};

InputFile Refusal(InputFileOutcome outcome, std::string reason) {
    return {outcome, {}, std::move(reason)};
}

InputFile TooLarge(std::uint64_t bytes, std::uint64_t maxBytes) {
    return Refusal(InputFileOutcome::TooLarge, DescribeByteCount(bytes) + ", more than the " +
                                                   DescribeByteCount(maxBytes) + " allowed");
}

// Reads to the end; the file may have grown since it was measured, so the bound is kept here.
InputFile ReadAll(int fd, std::uint64_t expectedBytes, std::uint64_t maxBytes) {
    constexpr std::size_t Chunk = 64 * 1024;
    std::string bytes(static_cast<std::size_t>(expectedBytes), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return TooLarge(bytes.size(), maxBytes);
            bytes.resize(bytes.size() + Chunk);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Refusal(InputFileOutcome::ReadFailed, std::strerror(errno));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return TooLarge(filled, maxBytes);
    bytes.resize(filled);
    bytes.shrink_to_fit();
    return {InputFileOutcome::Read, std::move(bytes), {}};
}

}  // namespace

InputFile ReadInputFile(const std::string& path, std::uint64_t maxBytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return Refusal(missing ? InputFileOutcome::Missing : InputFileOutcome::CannotOpen,
                       std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode))
        return Refusal(InputFileOutcome::NotRegularFile, "not a regular file");
    // O_NONBLOCK: should a FIFO take the file's place after the look above, opening it must
    // not wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return Refusal(InputFileOutcome::CannotOpen, std::strerror(errno));
    if (::fstat(file.Get(), &status) != 0) {
        return Refusal(InputFileOutcome::ReadFailed, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode))
        return Refusal(InputFileOutcome::NotRegularFile, "not a regular file");
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes) return TooLarge(size, maxBytes);
    return ReadAll(file.Get(), size, maxBytes);
}
