// Where the clear sound is looked for: the working directory, beside the program, and where an
// install at any prefix puts it; only a bare file name is looked for outside the working
// directory.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sound-search/SoundSearch.h"

TEST(SoundFilePlaces, WorkingDirectoryThenBesideTheProgramThenItsShareFolder) {
    struct Row {
        const char* name;
        const char* fileName;
        std::optional<std::string> programFolder;
        std::vector<std::string> places;
    };
    const Row rows[] = {
        {"bare name",
         "power36.wav",
         "/opt/game/bin/",
         {"power36.wav", "/opt/game/bin/power36.wav",
          "/opt/game/bin/../share/vorblex/power36.wav"}},
        {"program folder unknown", "power36.wav", std::nullopt, {"power36.wav"}},
        {"a path is only itself", "sounds/power36.wav", "/opt/game/bin/", {"sounds/power36.wav"}},
        {"a parent reference is only itself", "..", "/opt/game/bin/", {".."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SoundFilePlaces(row.fileName, row.programFolder), row.places);
    }
}
