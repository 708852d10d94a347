// Showing the canvas on the window's surface, whatever the window's size.
#pragma once

#include <SDL_surface.h>

// Copies the canvas onto the surface, placed by PlaceCanvas, with black around it. False when
// the surface cannot be written.
bool DrawCanvasOn(SDL_Surface& surface);

// Says that the window's surface was replaced or resized, so its surround must be blacked
// again even if SDL hands out a surface at the same address.
void ForgetSurfaceSurround();
