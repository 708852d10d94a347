// Only files inside the page folder are served, whatever path is asked for: no "..", no hidden
// file, no link that leads out of the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "board/PageFiles.h"

namespace {

// Builds a small page folder on disk and checks what PageFiles returns for paths asked of it, both
// plain and compressed. The fixture lays out ordinary files, compressed copies, a hidden file and
// links that stay inside or lead out, with one file placed beside the page folder as the thing
// that must not be reachable. Each test then makes its own PageFiles on the page subfolder and
// walks a table of paths. The last test needs no files, as it judges names alone.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The tree is rebuilt for each test and removed after it, so no test sees another's changes.
class PageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root =
            std::filesystem::temp_directory_path() / ("board-page-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left; create_symlink would
        // fail on a link that already exists.
        std::filesystem::remove_all(root);
        Write(root / "outside.txt", "secret");
        Write(root / "page/index.html", "index");
        Write(root / "page/sub/game.js", "script");
        Write(root / "page/.hidden", "hidden");
        Write(root / "page/game.wasm", "program");
        Write(root / "page/game.wasm.gz", "compressed program");
        // Has no lone.js next to it, for the case of a copy without its plain file.
        Write(root / "page/lone.js.gz", "compressed, nothing plain");
        Write(root / "page/sub/game.js.gz", "compressed script");
        std::filesystem::create_symlink(root / "outside.txt", root / "page/leak.txt");
        std::filesystem::create_symlink(root / "page/sub/game.js", root / "page/alias.js");
        // A compressed copy that leads out of the folder: index.html has to be sent plain even to
        // a client that takes gzip.
        std::filesystem::create_symlink(root / "outside.txt", root / "page/index.html.gz");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

}  // namespace

TEST_F(PageFolder, ServesWhatIsInsideAndNothingElse) {
    const PageFiles files((root / "page").string());
    // An absent value means the path must be refused. The explicit length of 12 keeps the zero
    // byte and the x after "index.html", which a plain literal would lose.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", "index"},
        {"index.html", "index"},
        {"sub/game.js", "script"},
        {"alias.js", "script"},
        {"sub/", std::nullopt},
        {"sub", std::nullopt},
        {"../outside.txt", std::nullopt},
        {"sub/../../outside.txt", std::nullopt},
        {"leak.txt", std::nullopt},
        {".hidden", std::nullopt},
        {"missing.html", std::nullopt},
        {std::string("index.html\0x", 12), std::nullopt},
        {"sub\\..\\index.html", std::nullopt},
    };
    for (const auto& [path, content] : cases) {
        SCOPED_TRACE(path);
        const std::optional<PageFile> file = files.Read(path);
        EXPECT_EQ(file ? std::optional(file->bytes) : std::nullopt, content);
    }
    EXPECT_EQ(files.Read("sub/game.js")->contentType, "text/javascript; charset=utf-8");
}

TEST_F(PageFolder, SendsTheCompressedCopyBesideAFileToWhoTakesIt) {
    const PageFiles files((root / "page").string());
    struct Case {
        std::string path;
        PageEncoding accepted;
        std::optional<std::string> bytes;
        PageEncoding sent;
    };
    // The copy is looked for beside the name asked for, not beside a link's target: alias.js leads
    // to sub/game.js, which has a copy, yet it is sent plain.
    const Case cases[] = {
        {"game.wasm", PageEncoding::Gzip, "compressed program", PageEncoding::Gzip},
        {"game.wasm", PageEncoding::Identity, "program", PageEncoding::Identity},
        {"sub/game.js", PageEncoding::Gzip, "compressed script", PageEncoding::Gzip},
        // No copy beside it, or one that leads out of the folder: the plain file.
        {"sub/../alias.js", PageEncoding::Gzip, std::nullopt, PageEncoding::Identity},
        {"alias.js", PageEncoding::Gzip, "script", PageEncoding::Identity},
        {"", PageEncoding::Gzip, "index", PageEncoding::Identity},
        // A compressed copy alone is not a file of the page.
        {"lone.js", PageEncoding::Gzip, std::nullopt, PageEncoding::Identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<PageFile> file = files.Read(c.path, c.accepted);
        EXPECT_EQ(file ? std::optional(file->bytes) : std::nullopt, c.bytes);
        // Rows that expect no file have no encoding to compare, so their last column goes unused.
        if (file) {
            EXPECT_EQ(file->encoding, c.sent);
        }
    }
    // The type describes the unpacked content, not the gzip wrapping.
    EXPECT_EQ(files.Read("game.wasm", PageEncoding::Gzip)->contentType, "application/wasm");
}

TEST(PageFileNames, OnlyTheBuildsContentNamedScriptsAndProgramNeverChange) {
    // The accepted names have 16 hex digits or 8 capitals and digits after "vorblex-", then .js or
    // .wasm. An empty middle part, a folder in front or a further ending such as .gz rules a name
    // out.
    const std::pair<std::string, bool> cases[] = {
        {"vorblex-0123456789abcdef.wasm", true},
        {"vorblex-0123456789abcdef.js", true},
        {"vorblex-64RGTRHO.js", true},
        {"index.html", false},
        {"sw.js", false},
        {"power36.wav", false},
        {"vorblex-.js", false},
        {"vorblex-64RGTRHO.js.gz", false},
        {"vorblex-64RG/../x.js", false},
        {"sub/vorblex-64RGTRHO.js", false},
        {"vorblex-64RGTRHO.html", false},
    };
    for (const auto& [path, named] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IsContentNamed(path), named);
    }
}
