// The bounded reader on Windows: the kind and size are checked on the open handle, so a file
// swapped for a pipe or a device between the first look and the open is still refused.
#include <windows.h>

#include <algorithm>

#include "files/BoundedRead.h"
#include "files/InputFile.h"
#include "files/win32/Win32Text.h"

namespace {

// Reads a whole file into an InputFile, or turns the reason it cannot into a refusal.
// ReadInputFile looks at the path's attributes, opens it, then asks the open handle for its type,
// attributes and size. Only then does ReadToEnd get a callback that fetches each chunk through
// ReadChunkOf. A FileHandle owns the handle, so every return after the open closes it, and the
// callback may be used only until then.
class FileHandle {
public:
    explicit FileHandle(HANDLE opened) : handle(opened) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};

InputFile NotRegular() {
    return RefusedInput(InputFileOutcome::NotRegularFile, "not a regular file");
}

// Errors that mean nothing is at the path; others, such as a denied access, become CannotOpen.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

long long ReadChunkOf(HANDLE file, char* into, std::size_t room, std::string& reason) {
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so a larger room is cut to MAXDWORD and one call may fill
    // only part of it.
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(room, MAXDWORD));
    // At the end of a file ReadFile succeeds with got at 0, so 0 means the end and -1 a failure.
    if (ReadFile(file, into, asked, &got, nullptr)) return got;
    reason = SystemMessage(GetLastError());
    return -1;
}

}  // namespace

InputFile ReadInputFile(const std::string& path, std::uint64_t maxBytes) {
    const std::wstring widePath = WideFromNarrow(path);
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (path.empty() ||
        !GetFileAttributesExW(widePath.c_str(), GetFileExInfoStandard, &attributes)) {
        // An empty path skips the system call, so GetLastError would hold some earlier error.
        const DWORD error = path.empty() ? ERROR_FILE_NOT_FOUND : GetLastError();
        return RefusedInput(
            IsMissing(error) ? InputFileOutcome::Missing : InputFileOutcome::CannotOpen,
            SystemMessage(error));
    }
    // CreateFileW without FILE_FLAG_BACKUP_SEMANTICS fails on a folder, which would then be
    // reported as CannotOpen.
    if ((attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotRegular();
    const FileHandle file(CreateFileW(widePath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        return RefusedInput(InputFileOutcome::CannotOpen, SystemMessage(GetLastError()));
    }
    // Pipes, consoles and devices such as NUL or CON are not disk files.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return NotRegular();
    BY_HANDLE_FILE_INFORMATION information{};
    LARGE_INTEGER size{};
    if (!GetFileInformationByHandle(file.Get(), &information) ||
        !GetFileSizeEx(file.Get(), &size)) {
        return RefusedInput(InputFileOutcome::ReadFailed, SystemMessage(GetLastError()));
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotRegular();
    const auto bytes = static_cast<std::uint64_t>(size.QuadPart);
    // A size equal to maxBytes passes. The file is shared for writing and may still grow, so
    // ReadToEnd is given the limit too.
    if (bytes > maxBytes) return TooLargeInput(bytes, maxBytes);
    const HANDLE handle = file.Get();
    return ReadToEnd(bytes, maxBytes, [handle](char* into, std::size_t room, std::string& reason) {
        return ReadChunkOf(handle, into, room, reason);
    });
}
