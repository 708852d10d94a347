// For measuring the real window: when VORBLEX_PRESENT_LOG names a file, every presented frame
// appends the wall-clock time in microseconds to it.
#pragma once

void NotePresent();
void ClosePresentLog();
