// Replays every key script under tests/reference (and the README's screenshot script under
// docs) and compares the captured frame pixel for pixel with the committed image beside it
// (scripts/regenerate-reference-images.sh makes them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "replay-format/RandomValues.h"
#include "replay-runner/ReplayOptions.h"
#include "support/HeadlessRun.h"
#include "support/ReferenceImage.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path ScreenshotFolder = fs::path(VORBLEX_SOURCE_DIR) / "docs";

// The text after "# NAME:" on the first line that has it.
std::optional<std::string> CommentValue(const std::string& script, const std::string& name) {
    const std::string prefix = "# " + name + ":";
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return std::nullopt;
}

// The frame named by the script's "# shot: FRAME" line.
std::optional<int> ShotFrame(const std::string& script) {
    const std::optional<std::string> value = CommentValue(script, "shot");
    int frame = 0;
    if (!value || std::sscanf(value->c_str(), "%d", &frame) != 1 || frame < 0) return std::nullopt;
    return frame;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The script itself names the keys, the frames to run and the frame to shoot.
bool IsConventionOption(const std::string& word) {
    return word == "--keys" || word == "--frames" || word == "--shot" || word == "--trace";
}

// Adds the vorblex-replay options of the "# replay: OPTIONS" line to the run; a random-values
// file is found beside the script. An empty result means the options were usable.
std::string AddReplayOptions(const std::string& script, const fs::path& folder,
                             RunRequest& request) {
    const std::vector<std::string> words = Words(CommentValue(script, "replay").value_or(""));
    const auto clash = std::find_if(words.begin(), words.end(), IsConventionOption);
    if (clash != words.end()) return *clash + " is given by the script itself";
    ReplayOptions options;
    std::string error;
    if (!ParseReplayArguments(words, options, error)) return error;
    if (options.failInit) return "--fail-init leaves nothing to shoot";
    request.seed = options.seed;
    request.frameCostMs = options.frameCostMs;
    request.clockStartMs = options.clockStartMs;
    request.soundMs = options.soundMs;
    if (options.randomFile) {
        const fs::path path = folder / *options.randomFile;
        if (!ParseRandomValues(ReadTestFile(path), request.randomValues, error)) {
            return path.string() + ": " + error;
        }
    }
    return "";
}

std::vector<fs::path> KeyScripts(const fs::path& folder) {
    std::vector<fs::path> scripts;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".keys") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

void ExpectScriptShowsItsImage(const fs::path& script) {
    const std::string keys = ReadTestFile(script);
    const std::optional<int> shot = ShotFrame(keys);
    ASSERT_TRUE(shot) << "no '# shot: FRAME' line";
    // Drawing every frame, and drawing only the frame shot, as vorblex-replay --shot does.
    for (const bool drawOnlyShots : {false, true}) {
        SCOPED_TRACE(drawOnlyShots ? "only the frame shot drawn" : "every frame drawn");
        RunRequest request{.frames = *shot + 1,
                           .keys = keys,
                           .shotFrames = {*shot},
                           .drawOnlyShots = drawOnlyShots,
                           .trace = false};
        const std::string error = AddReplayOptions(keys, script.parent_path(), request);
        ASSERT_EQ(error, "") << "in the '# replay:' line";
        const RunResult run = RunHeadless(request);
        ASSERT_TRUE(run.shots.count(*shot)) << "frame " << *shot << " was not presented";
        fs::path image = script;
        ExpectShowsReferenceImage(run.shots.at(*shot), image.replace_extension(".png"));
    }
}

void ExpectEveryScriptShowsItsImage(const fs::path& folder) {
    const std::vector<fs::path> scripts = KeyScripts(folder);
    ASSERT_FALSE(scripts.empty()) << "no key scripts in " << folder;
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        ExpectScriptShowsItsImage(script);
    }
}

}  // namespace

TEST(ReferenceImages, EveryScriptStillShowsItsImage) {
    ExpectEveryScriptShowsItsImage(ReferenceFolder());
}

TEST(ReferenceImages, TheReadmeScreenshotIsStillWhatTheGameShows) {
    ExpectEveryScriptShowsItsImage(ScreenshotFolder);
}
