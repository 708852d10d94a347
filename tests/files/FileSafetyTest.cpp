// Files from outside and files the tools write: inputs are read only when they are regular
// files of a bounded size, a one-go output replaces its file whole or not at all, and a
// kill-proof output is only ever a new file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "files/InputFile.h"
#include "files/NewFileOutput.h"
#include "files/WholeFileOutput.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and removes it at the end, so that the readers and writers
// of files can be tried on real files, links, pipes and devices. Put and Get use plain streams,
// apart from the code under test, to set up files and to see what is on disk. The output tests
// follow the order open, write, finish and look at the folder in between as well as after, because
// what is visible before the finish is part of the promise.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device entropy;
        path = fs::temp_directory_path() /
               ("vorblex-files-" + std::to_string(entropy()) + std::to_string(entropy()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Without the owner's access a folder cannot be emptied, so it is given back first. Both
        // calls take an error code because a destructor must not throw.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
    // An empty name gives the folder's path with a slash at the end, which still names the folder;
    // the reading test uses that as its directory case.
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    // Every name in the folder, so a test sees a temporary file left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no set order, so the names are sorted to compare with fixed
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path;
};

void Put(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next line runs. An existing file is emptied first.
    std::ofstream(path, std::ios::binary) << text;
}

// A file that is missing also reads as "", so a test that must tell the two apart has to ask
// fs::exists.
std::string Get(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(InputFile, ReadsOnlyRegularFilesWithinTheirBound) {
    ScratchFolder folder;
    Put(folder / "script", "0 Enter\n");
    Put(folder / "exactly-ten", "0123456789");
    Put(folder / "eleven", "0123456789a");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "script", folder / "link");
    struct Case {
        std::string path;
        InputFileOutcome outcome;
        std::string bytesOrReason;
    };
    // Every row is read with a bound of 10 bytes, and the bound itself is allowed: ten bytes are
    // read, eleven are refused. A link counts as what it points to.
    const Case cases[] = {
        {folder / "script", InputFileOutcome::Read, "0 Enter\n"},
        {folder / "link", InputFileOutcome::Read, "0 Enter\n"},
        {folder / "exactly-ten", InputFileOutcome::Read, "0123456789"},
        {folder / "eleven", InputFileOutcome::TooLarge, "11 bytes, more than the 10 bytes allowed"},
        {folder / "missing", InputFileOutcome::Missing, "No such file or directory"},
        {folder / "", InputFileOutcome::NotRegularFile, "not a regular file"},
        // A FIFO with no writer would block a plain read for ever.
        {folder / "fifo", InputFileOutcome::NotRegularFile, "not a regular file"},
        {"/dev/zero", InputFileOutcome::NotRegularFile, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const InputFile file = ReadInputFile(c.path, 10);
        EXPECT_EQ(static_cast<int>(file.outcome), static_cast<int>(c.outcome));
        // The last column serves both ways: the bytes when the file was read, the reason when it
        // was not.
        EXPECT_EQ(file.outcome == InputFileOutcome::Read ? file.bytes : file.reason,
                  c.bytesOrReason);
    }
}

TEST(InputFile, SizesAreNamedInWholeMebibytesWhenTheyAre) {
    // 64 << 20 is 67,108,864 bytes; one more is no whole number of mebibytes and is written out in
    // bytes.
    EXPECT_EQ(DescribeByteCount(64ull << 20), "64 MiB");
    EXPECT_EQ(DescribeByteCount((64ull << 20) + 1), "67108865 bytes");
    EXPECT_EQ(DescribeByteCount(1), "1 byte");
}

TEST(WholeFileOutput, ReplacesARegularFileOnlyWhenComplete) {
    ScratchFolder folder;
    const std::string path = folder / "trace.jsonl";
    Put(path, "old\n");
    ::chmod(path.c_str(), 0640);
    WholeFileOutput output;
    std::string error;
    ASSERT_TRUE(output.Open(path, error)) << error;
    output.Write("new ");
    EXPECT_EQ(Get(path), "old\n") << "the old file stays until the new one is complete";
    output.Write(std::string(100'000, 'x'));
    ASSERT_TRUE(output.Finish(error)) << error;
    EXPECT_EQ(Get(path), "new " + std::string(100'000, 'x'));
    // The new file takes over the 0640 that was set on the old one; a replacement with default
    // permissions could open it to others.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"trace.jsonl"});
}

TEST(WholeFileOutput, AnAbandonedOutputLeavesThePathAsItWas) {
    ScratchFolder folder;
    Put(folder / "kept.png", "old");
    for (const std::string name : {"kept.png", "new.png"}) {
        SCOPED_TRACE(name);
        {
            // The inner block ends the output's life without Finish, so its destructor has to drop
            // what was written. The two names cover a path that existed and one that did not.
            WholeFileOutput output;
            std::string error;
            ASSERT_TRUE(output.Open(folder / name, error)) << error;
            output.Write("half");
        }
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"kept.png"});
        EXPECT_EQ(Get(folder / "kept.png"), "old");
    }
}

// Tries whether the file system can make a file without a name. It needs no clean-up: such a file
// is gone once its descriptor is closed.
bool FolderOffersUnnamedFiles(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// A program killed while writing, even by SIGKILL, then leaves no temporary file behind.
TEST(WholeFileOutput, NoTemporaryFileIsNamedWhileItIsWritten) {
    ScratchFolder folder;
    if (!FolderOffersUnnamedFiles(folder / ".")) GTEST_SKIP() << "no O_TMPFILE here";
    Put(folder / "kept.png", "old");
    // The mode of a new file depends on the process's mask, so the mask is fixed: 0666 without 022
    // gives the 0644 expected below.
    const mode_t mask = ::umask(022);
    for (const std::string name : {"kept.png", "new.png"}) {
        SCOPED_TRACE(name);
        WholeFileOutput output;
        std::string error;
        ASSERT_TRUE(output.Open(folder / name, error)) << error;
        output.Write(std::string(200'000, 'x'));
        // Looked at after 200,000 bytes and before Finish: the folder must show neither a
        // temporary name nor, in the second round, "new.png".
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"kept.png"});
        ASSERT_TRUE(output.Finish(error)) << error;
        EXPECT_EQ(Get(folder / name), std::string(200'000, 'x'));
    }
    ::umask(mask);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kept.png", "new.png"}));
    EXPECT_EQ(fs::status(folder / "new.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(WholeFileOutput, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    ScratchFolder folder;
    Put(folder / "target", "old");
    // This target is relative, so it has to be looked up from the link's folder, not from the
    // directory the test runs in.
    fs::create_symlink("target", folder / "link");
    fs::create_symlink(folder / "absent", folder / "dangling");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(folder / "link", "new", error)) << error;
    ASSERT_TRUE(WriteWholeFile(folder / "dangling", "made", error)) << error;
    // Renaming a finished file onto the link's own path would put a regular file in the link's
    // place. The link has to be followed first, even when, like "dangling", it names a file that
    // is not there yet.
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(Get(folder / "target"), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
    EXPECT_EQ(Get(folder / "absent"), "made");
}

TEST(WholeFileOutput, FailuresAreReportedAndHarmNothing) {
    ScratchFolder folder;
    fs::create_directory(folder / "dir");
    // The link points to itself, so following it never ends and the system gives up.
    fs::create_symlink(folder / "loop", folder / "loop");
    struct Case {
        std::string path;
        std::string reason;
    };
    // The failures come at different stages: /dev/full can be opened but refuses the bytes, while
    // the others fail over the path itself.
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {folder / "dir", "Is a directory"},
        {folder / "no-such-folder/x.png", "No such file or directory"},
        {folder / "loop", "Too many levels of symbolic links"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(WriteWholeFile(c.path, "bytes", error));
        EXPECT_EQ(error, c.reason);
    }
    // Only what the test made is left, so no failed attempt left a temporary file.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dir", "loop"}));
}

TEST(WholeFileOutput, StreamsToWhatIsNotARegularFile) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // This path names the pipe's writing end. A pipe cannot be replaced by a finished file, so the
    // bytes have to go straight into it; 16 of them fit without a reader waiting.
    const std::string path = "/dev/fd/" + std::to_string(ends[1]);
    std::string error;
    EXPECT_TRUE(WriteWholeFile(path, "through the pipe", error)) << error;
    ::close(ends[1]);
    // Filled with zeros so that the 16 bytes read end as a C string for the comparison.
    char got[64] = {};
    EXPECT_EQ(::read(ends[0], got, sizeof got), 16);
    EXPECT_STREQ(got, "through the pipe");
    ::close(ends[0]);
}

TEST(NewFileOutput, MakesOnlyNewFilesAndKeepsWhatWasFlushed) {
    ScratchFolder folder;
    Put(folder / "taken", "someone's");
    // The link's target does not exist. Creating through the link would make that file, which the
    // check for "elsewhere" would catch.
    fs::create_symlink(folder / "elsewhere", folder / "link");
    NewFileOutput output;
    std::string error;
    for (const std::string name : {"taken", "link"}) {
        EXPECT_FALSE(output.Create(folder / name, error)) << name;
        EXPECT_EQ(error, "already exists; it is left as it is");
    }
    EXPECT_EQ(Get(folder / "taken"), "someone's");
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));

    ASSERT_TRUE(output.Create(folder / "game.replay", error)) << error;
    output.Append("line 1\n");
    // Appended text is held back until Flush, so a line is sure to outlive a kill only once Flush
    // has succeeded.
    EXPECT_EQ(Get(folder / "game.replay"), "");
    ASSERT_TRUE(output.Flush(error)) << error;
    EXPECT_EQ(Get(folder / "game.replay"), "line 1\n");
    output.Append("line 2\n");
    // Close writes what was appended since the last Flush; no separate Flush is needed before it.
    ASSERT_TRUE(output.Close(error)) << error;
    EXPECT_EQ(Get(folder / "game.replay"), "line 1\nline 2\n");
}

TEST(NewFileOutput, AFailedWriteIsReported) {
    NewFileOutput output;
    std::string error;
    // /dev/full exists already, so Create refuses it and nothing is open. Flush must then fail too
    // and put its own reason in place of Create's.
    EXPECT_FALSE(output.Create("/dev/full", error));
    EXPECT_FALSE(output.Flush(error));
    EXPECT_EQ(error, "not open");
}

}  // namespace
