// Files are told apart by device and inode, never by their names: a link, a "./" or a "../"
// gives one file many names.
#include "files/SameFile.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/CanonicalPath.h"
#include "files/UnnamedFile.h"

namespace {

// As many links in a row as the kernel itself follows before it gives up.
constexpr int MostLinksFollowed = 40;

// The path a write would create: a symbolic link that leads nowhere yet is followed to the
// name it gives, since writing through it creates the file there.
std::string WhereAWriteLands(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < MostLinksFollowed; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0) break;
        const std::string text(target, static_cast<std::size_t>(length));
        current = text.starts_with('/') ? text : FolderOf(current) + "/" + text;
    }
    return CanonicalPath(current);
}

}  // namespace

bool IsSameFile(const std::string& first, const std::string& second) {
    struct stat firstFile {};
    struct stat secondFile {};
    const bool firstExists = ::stat(first.c_str(), &firstFile) == 0;
    const bool secondExists = ::stat(second.c_str(), &secondFile) == 0;
    if (firstExists && secondExists) {
        return firstFile.st_dev == secondFile.st_dev && firstFile.st_ino == secondFile.st_ino;
    }
    return !firstExists && !secondExists && WhereAWriteLands(first) == WhereAWriteLands(second);
}

bool IsRegularFile(const std::string& path) {
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}
