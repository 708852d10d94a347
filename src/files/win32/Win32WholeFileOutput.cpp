// WholeFileOutput on Windows: a temporary file beside the target, flushed to disk with
// _commit, then moved over the target in one MoveFileEx. A target that is not a disk file
// (NUL, CON, a named pipe) is written to directly. The C runtime's descriptors stand for the
// files, as on the other systems.
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "files/WholeFileOutput.h"
#include "files/win32/Win32Text.h"

namespace {

constexpr int TemporaryNameTries = 100;

std::string RuntimeReason() { return std::strerror(errno); }

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

enum class TargetKind { DiskFile, Stream, Refused };

// What is at the path now: nothing or a disk file is replaced, anything else is streamed to.
TargetKind KindOf(const std::wstring& path, std::string& error) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            error = "a folder, not a file";
            return TargetKind::Refused;
        }
        // Moving over a read-only file would succeed; it must not.
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            error = SystemMessage(ERROR_ACCESS_DENIED);
            return TargetKind::Refused;
        }
    }
    const HANDLE probe = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return TargetKind::DiskFile;
    const bool disk = GetFileType(probe) == FILE_TYPE_DISK;
    CloseHandle(probe);
    return disk ? TargetKind::DiskFile : TargetKind::Stream;
}

// A new file of a name not taken, beside the target so that the final move stays on one disk.
int CreateTemporaryBeside(const std::wstring& target, std::wstring& name) {
    const std::wstring base =
        FolderOf(target) + L"~vorblex-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        name = base + std::to_wstring(GetTickCount64() + static_cast<unsigned>(attempt)) + L".tmp";
        int fd = -1;
        _wsopen_s(&fd, name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYWR, _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool WholeFileOutput::OpenPath(const std::string& path, std::string& error) {
    const std::wstring wideTarget = WideFromNarrow(path);
    const TargetKind kind = KindOf(wideTarget, error);
    if (kind == TargetKind::Refused) return false;
    target = path;
    streaming = kind == TargetKind::Stream;
    if (streaming) {
        _wsopen_s(&fd, wideTarget.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYNO, _S_IWRITE);
        if (fd < 0) error = RuntimeReason();
        return fd >= 0;
    }
    std::wstring wideTemporary;
    fd = CreateTemporaryBeside(wideTarget, wideTemporary);
    if (fd < 0) {
        error = RuntimeReason();
        return false;
    }
    temporary = NarrowFromWide(wideTemporary);
    return true;
}

bool WholeFileOutput::FlushBuffer() {
    std::size_t written = 0;
    while (written < buffer.size()) {
        const std::size_t chunk = std::min<std::size_t>(buffer.size() - written, 1u << 30);
        const int count = _write(fd, buffer.data() + written, static_cast<unsigned>(chunk));
        if (count <= 0) {
            Fail(count < 0 ? RuntimeReason() : "nothing could be written");
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    buffer.clear();
    return true;
}

void WholeFileOutput::SyncAndClose() {
    // A disk file's data must be on disk before the move makes it the file.
    if (!Failing() && !streaming && _commit(fd) != 0) Fail(RuntimeReason());
    if (fd >= 0 && _close(fd) != 0) Fail(RuntimeReason());
    fd = -1;
}

void WholeFileOutput::MoveIntoPlace() {
    if (!MoveFileExW(WideFromNarrow(temporary).c_str(), WideFromNarrow(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail(SystemMessage(GetLastError()));
    }
}

void WholeFileOutput::Abandon() {
    if (fd >= 0) _close(fd);
    fd = -1;
    if (!temporary.empty()) DeleteFileW(WideFromNarrow(temporary).c_str());
    temporary.clear();
}
