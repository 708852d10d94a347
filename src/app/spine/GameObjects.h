// The start-up and shutdown of the game objects, in their fixed orders.
#pragma once

void CreateGameObjects();
void DestroyGameObjects();

// Set while the game objects exist.
extern bool objectsStarted;
