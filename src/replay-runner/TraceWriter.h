// The replay trace: one JSON object per frame whose scene step ran, written right after it.
#pragma once

#include <cstdio>
#include <string>

#include "app/Scene.h"

// The trace line for the game's state right now, without the newline.
std::string TraceLine(int frame, Scene next);
// The same line with its newline, in place of what text held: a run that traces every frame
// uses one buffer for all of them.
void PutTraceLine(std::string& text, int frame, Scene next);
