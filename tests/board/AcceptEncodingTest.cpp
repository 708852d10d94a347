// A browser's Accept-Encoding, and the odd ones a client may send: gzip is sent only where the
// list takes it.
#include <gtest/gtest.h>

#include "board/AcceptEncoding.h"

TEST(AcceptEncoding, TakesGzipOnlyWhereTheListDoes) {
    const std::pair<std::string, bool> cases[] = {
        {"gzip, deflate, br, zstd", true},
        {"gzip", true},
        {"GZIP", true},
        {"br;q=1.0, gzip;q=0.8", true},
        {"deflate, gzip ; q=0.5", true},
        {"*", true},
        {"br, *;q=0.1", true},
        {"", false},
        {"identity", false},
        {"br, deflate", false},
        {"gzip;q=0", false},
        {"gzip;q=0.000, br", false},
        {"*;q=0", false},
        {"gzip;q=0, *", false},
        {"x-gzip2", false},
    };
    for (const auto& [header, takes] : cases) {
        SCOPED_TRACE(header);
        EXPECT_EQ(AcceptsGzip(header), takes);
    }
}
