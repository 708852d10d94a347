// What the web kit's sleep tells the rest of the kit.
#pragma once

// True when the game has slept, and so handed the thread to the browser, since the last call.
bool TakeSleptSincePump();
