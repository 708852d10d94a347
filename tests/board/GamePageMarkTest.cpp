// The game page served by a board carries the board's mark once, at the top of its head; any
// other file of the page, and a page without a head, go out as they are.
#include <gtest/gtest.h>

#include "board/GamePageMark.h"

TEST(GamePageMark, OnlyThePageItselfIsMarked) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},      {"index.html", true},      {"sw.js", false},
        {"sub/", false}, {"index.html.bak", false}, {"manifest.webmanifest", false},
    };
    for (const auto& [path, marked] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IsGamePageDocument(path), marked);
    }
}

TEST(GamePageMark, TheMarkOpensTheHead) {
    const std::string page = "<!doctype html>\n<html>\n<head>\n<title>Vorblex</title>\n</head>";
    const std::string marked = MarkedForTheBoard(page);
    EXPECT_EQ(marked,
              "<!doctype html>\n<html>\n<head>\n<meta name=\"vorblex-board\" "
              "content=\"../board-submit.js\">\n<title>Vorblex</title>\n</head>");
    EXPECT_EQ(MarkedForTheBoard("no head here"), "no head here");
}
