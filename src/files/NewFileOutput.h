// An output that must survive the program being killed, such as a recording made while a game
// is played: it is only ever a new file, appended to and flushed as it goes.
#pragma once

#include <string>
#include <string_view>

class NewFileOutput {
public:
    NewFileOutput() = default;
    NewFileOutput(const NewFileOutput&) = delete;
    NewFileOutput& operator=(const NewFileOutput&) = delete;
    ~NewFileOutput();

    // Creates the file; false, with the reason in error, when it cannot be created or anything
    // is already at the path (a file, a link, a device: nothing there is ever replaced).
    bool Create(const std::string& path, std::string& error);
    // Buffered until the next Flush.
    void Append(std::string_view bytes);
    // Hands what was appended to the system, so a kill from now on leaves it in the file.
    // False, with the reason in error, when it could not all be written.
    bool Flush(std::string& error);
    // Flushes and closes; false with the reason when either failed.
    bool Close(std::string& error);

private:
    int fd = -1;
    std::string buffer;
};
