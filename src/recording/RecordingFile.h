// The replay file a recorder writes while the game is played. It is always a new file, filled
// as the game goes and handed to the system every half second, so that a recorder that
// is killed leaves all but its last moments behind. A failure to write is said once on stderr
// and ends the recording, never the game.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "files/NewFileOutput.h"
#include "replay-checks/ReplaySink.h"

class RecordingFile : public ReplaySink {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile() override;

    // False, after its stderr line, when the file cannot be created or something is already
    // at the path (which is then left as it is).
    bool Create(const std::string& path);
    // Kept in memory until the next flush; ignored once recording has stopped.
    void Append(std::string_view lines) override;
    // Called once per pass of the frame loop: writes what was appended when the last write is
    // half a second or 30 passes ago.
    void FlushWhenDue() override;
    // Writes everything and closes the file.
    void Close() override;
    // Removes a file this recording created, for a game that never started.
    void Discard();
    bool IsRecording() const { return recording; }

private:
    void Stop(const std::string& reason);

    std::string path;
    NewFileOutput output;
    bool recording = false;
    std::chrono::steady_clock::time_point lastFlush{};
    int passesSinceFlush = 0;
};
