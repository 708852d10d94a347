// The replay trace: one JSON object per frame whose scene step ran, written right after it.
#pragma once

#include <cstdio>
#include <string>

#include "app/Scene.h"

// The trace line for the game's state right now, without the newline.
std::string TraceLine(int frame, Scene next);
