// O_EXCL makes "never over an existing file" the kernel's promise rather than a check that a
// race could slip past; O_APPEND keeps every flush at the end of what is already there.
#include "files/NewFileOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

NewFileOutput::~NewFileOutput() {
    std::string ignored;
    Close(ignored);
}

bool NewFileOutput::Create(const std::string& path, std::string& error) {
    std::string ignored;
    Close(ignored);
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) return true;
    error = errno == EEXIST ? "already exists; it is left as it is" : std::strerror(errno);
    return false;
}

void NewFileOutput::Append(std::string_view bytes) { buffer.append(bytes); }

bool NewFileOutput::Flush(std::string& error) {
    if (fd < 0) {
        error = "not open";
        return false;
    }
    std::size_t written = 0;
    while (written < buffer.size()) {
        const ssize_t count = ::write(fd, buffer.data() + written, buffer.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            error = count < 0 ? std::strerror(errno) : "nothing could be written";
            buffer.erase(0, written);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    buffer.clear();
    return true;
}

bool NewFileOutput::Close(std::string& error) {
    if (fd < 0) return true;
    bool good = Flush(error);
    if (::close(fd) != 0 && good) {
        error = std::strerror(errno);
        good = false;
    }
    fd = -1;
    buffer.clear();
    return good;
}
