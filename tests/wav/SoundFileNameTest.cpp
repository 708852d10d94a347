// Which sound names may also be looked up beside the program.
#include <gtest/gtest.h>

#include "wav/SoundFile.h"

// Runs IsPlainFileName over a table in which a name with a slash, backslash or colon, an empty
// name, "." and ".." are not plain, while "..wav" is, since leading dots alone don't disqualify
// it.
TEST(SoundFileName, OnlyABareFileNameIsPlain) {
    struct Row {
        const char* name;
        bool plain;
    };
    const Row rows[] = {
        {"power36.wav", true},
        {"..wav", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../power36.wav", false},
        {"sub/power36.wav", false},
        {"/etc/passwd", false},
        {"..\\power36.wav", false},
        {"C:power36.wav", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsPlainFileName(row.name), row.plain);
    }
}
