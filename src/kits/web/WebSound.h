// The web kit's sounds, closed with the kit.
#pragma once

// Forgets every loaded sound: their handles are no longer valid.
void CloseSounds();
