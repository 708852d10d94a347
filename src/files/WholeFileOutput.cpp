// Temporary file, flush, fsync, rename: the usual way to replace a file so that a reader, a
// crash or a full disk sees either the old file or the new one, never a mixture. The temporary
// file has no name while it is written, where the filesystem allows, so a kill leaves nothing.
#include "files/WholeFileOutput.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "files/UnnamedFile.h"

namespace {

constexpr int MaxLinkHops = 40;

std::string SystemReason() { return std::strerror(errno); }

// /dev/stdout, /dev/fd/N and /proc/self/fd/N are links that stand for an open descriptor;
// following them by name would write beside whatever the descriptor happens to be.
bool IsDescriptorLink(const std::string& linkPath) {
    char resolved[PATH_MAX];
    if (::realpath(FolderOf(linkPath).c_str(), resolved) == nullptr) return false;
    return std::string_view(resolved).starts_with("/proc/");
}

struct Destination {
    enum Kind { ReplaceFile, Stream } kind;
    std::string path;
};

// Follows symbolic links to the file that would be written; a name not yet taken is a file to
// create.
std::optional<Destination> Resolve(const std::string& path, std::string& error) {
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT) return Destination{Destination::ReplaceFile, current};
            error = SystemReason();
            return std::nullopt;
        }
        if (S_ISREG(status.st_mode)) return Destination{Destination::ReplaceFile, current};
        if (!S_ISLNK(status.st_mode)) return Destination{Destination::Stream, path};
        if (IsDescriptorLink(current)) return Destination{Destination::Stream, path};
        char link[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), link, sizeof link - 1);
        if (length < 0) {
            error = SystemReason();
            return std::nullopt;
        }
        const std::string linkText(link, static_cast<std::size_t>(length));
        current = linkText.starts_with('/') ? linkText : FolderOf(current) + "/" + linkText;
    }
    error = std::strerror(ELOOP);
    return std::nullopt;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool WholeFileOutput::OpenPath(const std::string& path, std::string& error) {
    const std::optional<Destination> destination = Resolve(path, error);
    if (!destination) return false;
    target = destination->path;
    streaming = destination->kind == Destination::Stream;
    if (streaming) {
        // O_APPEND keeps a shell's ">>" redirection intact; pipes and devices ignore it.
        fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) error = SystemReason();
        return fd >= 0;
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Renaming over a read-only file would succeed in a writable folder; it must not.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        error = SystemReason();
        return false;
    }
    const mode_t mode = exists ? (existing.st_mode & 07777) : NewFileMode();
    fd = OpenUnnamedFile(FolderOf(target), mode);
    unnamed = fd >= 0;
    if (!unnamed && !OpenNamedTemporary(error)) return false;
    ::fchmod(fd, mode);
    // Root replacing someone else's file keeps it theirs; anyone else cannot, and need not.
    if (exists && ::geteuid() == 0 && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        error = SystemReason();
        Abandon();
        return false;
    }
    return true;
}

bool WholeFileOutput::OpenNamedTemporary(std::string& error) {
    std::string pattern = TemporaryPrefixFor(target) + "XXXXXX";
    fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = SystemReason();
        return false;
    }
    temporary = pattern;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return true;
}

bool WholeFileOutput::FlushBuffer() {
    std::size_t written = 0;
    while (written < buffer.size()) {
        const ssize_t count = ::write(fd, buffer.data() + written, buffer.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            Fail(count < 0 ? SystemReason() : "nothing could be written");
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    buffer.clear();
    return true;
}

void WholeFileOutput::SyncAndClose() {
    // A regular file's data must be on disk before the rename makes it the file.
    if (!Failing() && !streaming && ::fsync(fd) != 0) Fail(SystemReason());
    // The name exists only from here to the rename, an instant rather than the whole run.
    if (!Failing() && unnamed) {
        std::string reason;
        if (!NameUnnamedFile(fd, target, temporary, reason)) Fail(reason);
    }
    if (fd >= 0 && ::close(fd) != 0) Fail(SystemReason());
    fd = -1;
}

void WholeFileOutput::MoveIntoPlace() {
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail(SystemReason());
}

void WholeFileOutput::Abandon() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    unnamed = false;
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
}
