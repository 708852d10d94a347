// What the page hears about the game as it runs, after every scene step, whether it is played
// or watched: the screen shown (a screen reader says it; a race holds the ghost while the
// player is not in play), and the score (a race shows both games' scores as they go).
#pragma once

#include "app/Scene.h"

// After every scene step of the game.
void TellThePageAfterTheStep(Scene next);

extern "C" {
// The game's score after its last scene step; it stays once the game has ended.
int vorblex_score();
}
