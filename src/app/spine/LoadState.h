// The start-state of the program's process-wide values.
#pragma once

// Puts every process-wide value back as it is when the program is loaded, so that the
// headless runner can play several games in one process.
void RestoreLoadState();
