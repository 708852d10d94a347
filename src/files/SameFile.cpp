// Files are told apart by device and inode, never by their names: a link, a "./" or a "../"
// gives one file many names.
#include "files/SameFile.h"

#include <sys/stat.h>

#include "files/CanonicalPath.h"

bool IsSameFile(const std::string& first, const std::string& second) {
    struct stat firstFile {};
    struct stat secondFile {};
    const bool firstExists = ::stat(first.c_str(), &firstFile) == 0;
    const bool secondExists = ::stat(second.c_str(), &secondFile) == 0;
    if (firstExists && secondExists) {
        return firstFile.st_dev == secondFile.st_dev && firstFile.st_ino == secondFile.st_ino;
    }
    return !firstExists && !secondExists && CanonicalPath(first) == CanonicalPath(second);
}

bool IsRegularFile(const std::string& path) {
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}
