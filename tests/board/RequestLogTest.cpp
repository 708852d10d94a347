// Whatever a client puts in its request, the log keeps one line per request and nothing a
// terminal would act on.
#include <gtest/gtest.h>

#include "board/RequestLog.h"

TEST(RequestLog, EscapesClientText) {
    const std::string line = RequestLogLine("2026-12-16T20:30:00.000Z", "127.0.0.1", "GET",
                                            "/x\n2026 fake line\x1b[2J\\ \xc3\xab", 404, 3);
    EXPECT_EQ(line,
              "2026-12-16T20:30:00.000Z 127.0.0.1 GET "
              "/x\\x0a2026\\x20fake\\x20line\\x1b[2J\\\\\\x20\\xc3\\xab 404 3ms");
    EXPECT_EQ(line.find('\n'), std::string::npos);
}
