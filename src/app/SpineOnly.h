// Included by every header of the program's spine (entry, frame loop, object lifetimes,
// start-state). The game folders sit below the spine and never call up into it: their
// libraries are built without VORBLEX_SPINE, so such an include stops the build here.
#pragma once

#ifndef VORBLEX_SPINE
#error "text/, menu/, piece/ and play/ cannot include the program's spine; only the programs do"
#endif
