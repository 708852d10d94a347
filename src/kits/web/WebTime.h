// What the web kit's sleep tells the rest of the kit.
#pragma once

// True when the game has slept, and so handed the thread to the browser, since the last call.
bool TakeSleptSincePump();

// Returns at once, or once the player is back when they are away: a frame that did not sleep
// (a late one, catching up) stops there too, so no frame is played while the player is away.
void WaitWhileAway();
