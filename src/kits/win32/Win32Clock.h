// The system timer's resolution while the game runs.
#pragma once

// Asks Windows for 1 ms timer ticks, so that Sleep wakes within a millisecond of its time and
// the 60 fps pacing holds; without it Sleep may wake up to 15.6 ms late.
void RaiseTimerResolution();

// Gives the request back; safe when RaiseTimerResolution never ran.
void RestoreTimerResolution();
