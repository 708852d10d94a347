// An output written in one go, such as a screenshot or a trace: a failure never leaves a
// half-written file, and never harms what was at the path before.
#pragma once

#include <string>
#include <string_view>

// A regular file (or a name not yet taken) is written to a temporary file beside it, which is
// renamed into place only once it is complete and on disk; until then the old file stays as it
// was. Where the filesystem offers one, the temporary file has no name until that moment, so
// even a killed program leaves nothing behind; elsewhere it is ".NAME.XXXXXX". A symbolic link is
// followed, so the link stays and the file it names is replaced. A target that is not a regular
// file (a pipe, a terminal, /dev/stdout, a device) is written to directly, since nothing can be put
// in its place.
class WholeFileOutput {
public:
    WholeFileOutput() = default;
    WholeFileOutput(const WholeFileOutput&) = delete;
    WholeFileOutput& operator=(const WholeFileOutput&) = delete;
    // Without a successful Finish the temporary file is removed and the path left untouched.
    ~WholeFileOutput();

    // False, with the reason in error, when the path cannot be written.
    bool Open(const std::string& path, std::string& error);
    // Buffered; a failure is remembered and reported by Finish.
    void Write(std::string_view bytes);
    // Whether every write so far went through (a full disk or a closed pipe is found here
    // only once a buffer was handed to the system).
    bool Failing() const { return !firstError.empty(); }
    // Writes what is buffered, checks it reached the file, and puts the file in place. False,
    // with the reason in error, when anything failed; the path is then as it was before.
    bool Finish(std::string& error);

private:
    // Opens the temporary file beside a regular file's path, or the path itself for a stream.
    bool OpenPath(const std::string& path, std::string& error);
    bool OpenNamedTemporary(std::string& error);
    bool FlushBuffer();
    // Puts a regular file's data on disk, then closes the file; a failure is remembered.
    void SyncAndClose();
    // Moves the complete temporary file over the target; a failure is remembered.
    void MoveIntoPlace();
    void Fail(std::string reason);
    void Abandon();

    int fd = -1;
    bool streaming = false;
    bool unnamed = false;   // no name until Finish gives it one
    std::string target;     // what the file replaces
    std::string temporary;  // the name of the file being written, beside target
    std::string buffer;
    std::string firstError;
};

// The whole of bytes to path as one WholeFileOutput; false with the reason in error.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);
