// What a player reads when the game cannot start: what failed, in the player's words, what
// Windows gave as the reason, and what to do about it. Plain text without windows.h, so the
// wording is tested on any machine.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// The things the game cannot be played without, in the order start-up makes them.
enum class StartFailure { WindowClass, Window, DrawingSurface };

struct StartFailureWords {
    StartFailure failure;
    const char* whatFailed;
    const char* whatToDo;
};

constexpr std::array<StartFailureWords, 3> StartFailureTable{{
    {StartFailure::WindowClass, "Windows did not let it set up its kind of window.",
     "Restart Windows, then start Vorblex again."},
    {StartFailure::Window, "its window could not be opened.",
     "Close some other programs, or restart Windows, then start Vorblex again."},
    {StartFailure::DrawingSurface, "its window has nothing to draw on.",
     "Update the graphics driver, or restart Windows, then start Vorblex again."},
}};
static_assert(StartFailureTable.size() ==
              static_cast<std::size_t>(StartFailure::DrawingSurface) + 1);

// The reason may be empty when Windows gave none; its line is then left out.
inline std::string StartFailureMessage(StartFailure failure, const std::string& reason) {
    const StartFailureWords& words = StartFailureTable[static_cast<std::size_t>(failure)];
    std::string message = std::string("Vorblex cannot start: ") + words.whatFailed + "\n\n";
    if (!reason.empty()) message += "Windows says: " + reason + "\n\n";
    return message + words.whatToDo;
}
