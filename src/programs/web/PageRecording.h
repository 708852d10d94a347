// A game played in the page, recorded in memory by the recorder the desktop uses, and offered
// as a file and as a link when it ends.
#pragma once

// Plays one game; returns the program's exit code.
int PlayAndRecord();
