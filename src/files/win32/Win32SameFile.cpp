// Files are told apart by volume and file index, never by their names: a link, a "./" or a
// "..\" gives one file many names, and Windows compares names without regard to case.
#include <windows.h>

#include <optional>

#include "files/CanonicalPath.h"
#include "files/SameFile.h"
#include "files/win32/Win32Text.h"

namespace {

struct FileIdentity {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;
};

// The identity of an existing file or folder; nothing when there is none at the path.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    const HANDLE file = CreateFileW(WideFromNarrow(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                        information.nFileIndexLow};
}

}  // namespace

bool IsSameFile(const std::string& first, const std::string& second) {
    const std::optional<FileIdentity> firstFile = IdentityOf(first);
    const std::optional<FileIdentity> secondFile = IdentityOf(second);
    if (firstFile && secondFile) {
        return firstFile->volume == secondFile->volume &&
               firstFile->indexHigh == secondFile->indexHigh &&
               firstFile->indexLow == secondFile->indexLow;
    }
    return !firstFile && !secondFile && CanonicalPath(first) == CanonicalPath(second);
}

bool IsRegularFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideFromNarrow(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}
