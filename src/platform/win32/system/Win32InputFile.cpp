// The bounded reader on Windows: the kind and size are checked on the open handle, so a file
// swapped for a pipe or a device between the first look and the open is still refused.
#include <windows.h>

#include "platform/InputFile.h"
#include "platform/win32/system/Win32Text.h"

namespace {

// Sole owner of an open handle, closed on every return path of ReadInputFile. Copying is deleted
// because two owners would close the same handle twice.
class FileHandle {
public:
    explicit FileHandle(HANDLE opened) : handle(opened) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        // CreateFileW signals failure with INVALID_HANDLE_VALUE, not null, so that is the value
        // that must not be closed.
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};

InputFile Refusal(InputFileOutcome outcome, std::string reason) {
    return {outcome, {}, std::move(reason)};
}

InputFile NotRegular() { return Refusal(InputFileOutcome::NotRegularFile, "not a regular file"); }

InputFile TooLarge(std::uint64_t bytes, std::uint64_t maxBytes) {
    return Refusal(InputFileOutcome::TooLarge, DescribeByteCount(bytes) + ", more than the " +
                                                   DescribeByteCount(maxBytes) + " allowed");
}

// Errors meaning the path names nothing, a malformed name included. Others, such as access denied,
// become CannotOpen.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

// Reads to the end; the file may have grown since it was measured, so the bound is kept here.
InputFile ReadAll(HANDLE file, std::uint64_t expectedBytes, std::uint64_t maxBytes) {
    constexpr std::size_t Chunk = 64 * 1024;
    std::string bytes(static_cast<std::size_t>(expectedBytes), '\0');
    std::size_t filled = 0;
    for (;;) {
        // A full buffer may be the end of the file or a file that has grown, and only another read
        // can tell. The extra chunk also keeps an empty file from asking for zero bytes. With a
        // limit of 100000, a full 100000-byte buffer grows to 165536; if that fills too, the file
        // is refused.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return TooLarge(bytes.size(), maxBytes);
            bytes.resize(bytes.size() + Chunk);
        }
        const std::size_t room = std::min<std::size_t>(bytes.size() - filled, MAXDWORD);
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + filled, static_cast<DWORD>(room), &got, nullptr)) {
            return Refusal(InputFileOutcome::ReadFailed, SystemMessage(GetLastError()));
        }
        if (got == 0) break;
        filled += got;
    }
    // The check in the loop runs only on a full buffer, so growth that ends inside the last chunk
    // is caught here, such as 120000 bytes in a buffer of 165536.
    if (filled > maxBytes) return TooLarge(filled, maxBytes);
    bytes.resize(filled);
    bytes.shrink_to_fit();
    return {InputFileOutcome::Read, std::move(bytes), {}};
}

}  // namespace

InputFile ReadInputFile(const std::string& path, std::uint64_t maxBytes) {
    const std::wstring widePath = WideFromNarrow(path);
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (path.empty() ||
        !GetFileAttributesExW(widePath.c_str(), GetFileExInfoStandard, &attributes)) {
        // An empty path makes no system call, so there is no last error to read and one is
        // supplied.
        const DWORD error = path.empty() ? ERROR_FILE_NOT_FOUND : GetLastError();
        return Refusal(IsMissing(error) ? InputFileOutcome::Missing : InputFileOutcome::CannotOpen,
                       SystemMessage(error));
    }
    // Tested before the open, since CreateFileW without backup semantics fails on a directory and
    // the result would be CannotOpen.
    if ((attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotRegular();
    // Sharing everything lets the open succeed beside a writer, which is why the size can still
    // change during ReadAll.
    const FileHandle file(CreateFileW(widePath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        return Refusal(InputFileOutcome::CannotOpen, SystemMessage(GetLastError()));
    }
    // Pipes, consoles and devices such as NUL or CON are not disk files.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return NotRegular();
    BY_HANDLE_FILE_INFORMATION information{};
    LARGE_INTEGER size{};
    if (!GetFileInformationByHandle(file.Get(), &information) ||
        !GetFileSizeEx(file.Get(), &size)) {
        return Refusal(InputFileOutcome::ReadFailed, SystemMessage(GetLastError()));
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotRegular();
    const auto bytes = static_cast<std::uint64_t>(size.QuadPart);
    if (bytes > maxBytes) return TooLarge(bytes, maxBytes);
    return ReadAll(file.Get(), bytes, maxBytes);
}
