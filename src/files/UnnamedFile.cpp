// O_TMPFILE makes the file; linkat gives it a name, through /proc/self/fd (open to everyone)
// or AT_EMPTY_PATH (which older kernels keep for privileged processes).
#include "files/UnnamedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {

constexpr int MaxNamingAttempts = 100;

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Six letters or digits, as mkstemp would choose.
std::string RandomSuffix() {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string suffix(6, ' ');
    for (char& letter : suffix) letter = Letters[pick(entropy)];
    return suffix;
}

int LinkDescriptor(int fd, const std::string& name) {
    const std::string descriptor = DescriptorPath(fd);
    const int linked =
        ::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
#if defined(AT_EMPTY_PATH)
    if (linked != 0 && errno != EEXIST) {
        return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
    }
#endif
    return linked;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryPrefixFor(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return FolderOf(path) + "/." + base + ".";
}

int OpenUnnamedFile(const std::string& folder, mode_t mode) {
#if defined(O_TMPFILE)
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    // Without /proc the file could still be named by AT_EMPTY_PATH, but only with a privilege
    // the program may not have: a named temporary file is the sure way there.
    if (::access(DescriptorPath(fd).c_str(), F_OK) != 0 && ::geteuid() != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    (void)folder;
    (void)mode;
    return -1;
#endif
}

bool NameUnnamedFile(int fd, const std::string& target, std::string& name, std::string& error) {
    for (int attempt = 0; attempt < MaxNamingAttempts; ++attempt) {
        const std::string candidate = TemporaryPrefixFor(target) + RandomSuffix();
        if (LinkDescriptor(fd, candidate) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST) break;
    }
    error = std::strerror(errno);
    return false;
}
