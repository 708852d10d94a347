// The bounded reader: the kind and size are checked on the open descriptor, so a file swapped
// for a FIFO between the first look and the open is still refused.
#include "files/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/BoundedRead.h"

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

// One read(2), again when a signal interrupted it.
long long ReadChunkOf(int fd, char* into, std::size_t room, std::string& reason) {
    for (;;) {
        const ssize_t got = ::read(fd, into, room);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) reason = std::strerror(errno);
        return got;
    }
}

}  // namespace

InputFile ReadInputFile(const std::string& path, std::uint64_t maxBytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return RefusedInput(missing ? InputFileOutcome::Missing : InputFileOutcome::CannotOpen,
                            std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode))
        return RefusedInput(InputFileOutcome::NotRegularFile, "not a regular file");
    // O_NONBLOCK: should a FIFO take the file's place after the look above, opening it must
    // not wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return RefusedInput(InputFileOutcome::CannotOpen, std::strerror(errno));
    if (::fstat(file.Get(), &status) != 0) {
        return RefusedInput(InputFileOutcome::ReadFailed, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode))
        return RefusedInput(InputFileOutcome::NotRegularFile, "not a regular file");
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes) return TooLargeInput(size, maxBytes);
    const int fd = file.Get();
    return ReadToEnd(size, maxBytes, [fd](char* into, std::size_t room, std::string& reason) {
        return ReadChunkOf(fd, into, room, reason);
    });
}
