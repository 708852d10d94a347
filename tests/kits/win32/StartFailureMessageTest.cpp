// What a player reads in the message box when the game cannot start.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kits/win32/StartFailureMessage.h"

namespace {

// Checks the text built from a kind of failure and the system's reason: its opening, the reason's
// paragraph, the advice and the closing words. The last test checks the table behind the
// sentences, whose order has to follow the enum.
bool EndsWith(const std::string& text, const std::string& ending) {
    // The size test comes first because the subtraction below is unsigned: a text of 3 and an
    // ending of 5 would wrap to a huge position, and compare would throw.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

TEST(StartFailureMessage, SaysWhatFailedWhyAndWhatToDo) {
    struct Row {
        const char* name;
        StartFailure failure;
        const char* whatFailed;
        const char* whatToDo;
    };
    const Row rows[] = {
        {"window class", StartFailure::WindowClass, "its kind of window", "Restart Windows"},
        {"window", StartFailure::Window, "its window could not be opened",
         "Close some other programs"},
        {"drawing surface", StartFailure::DrawingSurface, "nothing to draw on",
         "Update the graphics driver"},
    };
    const std::string reason = "Not enough memory resources are available.";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string message = StartFailureMessage(row.failure, reason);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(message.rfind("Vorblex cannot start: ", 0), 0u) << message;
        EXPECT_NE(message.find(row.whatFailed), std::string::npos) << message;
        EXPECT_NE(message.find("\n\nWindows says: " + reason + "\n\n"), std::string::npos)
            << message;
        EXPECT_NE(message.find(row.whatToDo), std::string::npos) << message;
        EXPECT_TRUE(EndsWith(message, "then start Vorblex again.")) << message;
    }
}

TEST(StartFailureMessage, WithoutAReasonItsLineIsLeftOut) {
    const std::string message = StartFailureMessage(StartFailure::Window, "");
    EXPECT_EQ(message.find("Windows says"), std::string::npos) << message;
    // Comparing the whole text shows that the reason's blank lines go with it, leaving one
    // paragraph break.
    EXPECT_EQ(message,
              "Vorblex cannot start: its window could not be opened.\n\n"
              "Close some other programs, or restart Windows, then start Vorblex again.");
}

TEST(StartFailureMessage, EveryFailureHasItsOwnRowInItsPlace) {
    std::set<std::string> sentences;
    for (std::size_t at = 0; at < StartFailureTable.size(); ++at) {
        SCOPED_TRACE(at);
        // A row's index must equal its enum value, so a new failure needs its row at the same
        // place.
        EXPECT_EQ(StartFailureTable[at].failure, static_cast<StartFailure>(at));
        sentences.insert(StartFailureTable[at].whatFailed);
    }
    // The set drops duplicates, so a sentence used twice would make it smaller than the table.
    EXPECT_EQ(sentences.size(), StartFailureTable.size());
}
