// What the web kit's sleep tells the rest of the kit.
#pragma once

// True when the game has slept, and so handed the thread to the browser, since the last call.
bool TakeSleptSincePump();

// After a frame that slept at the game's own pace, waits until just before the screen's refresh
// nearest this frame's slot, so that the frame reads the keys as late as it can and is still
// shown in that refresh; the frame's own wait is then granted at once. Otherwise returns at once.
void WaitForSlotBeforeKeys();

// Returns at once, or once the player is back when they are away: a frame that did not sleep
// (a late one, catching up) stops there too, so no frame is played while the player is away.
void WaitWhileAway();

// True while the player is away: the game stands still at the frame it is on.
bool PlayerIsAway();

// Whether the browser should have a turn at this pass of the frame loop: always at a paced
// speed; at once (a replay checked as fast as it goes) only every few tens of milliseconds, so
// the tab stays responsive without costing the check a turn per frame.
bool BrowserTurnDue();

// What the last BrowserTurnDue said: the browser's own input (the gamepads) is read only then.
bool BrowserHasTurnThisPass();
