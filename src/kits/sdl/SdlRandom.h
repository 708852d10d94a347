// The window kit's chance, seeded once per run.
#pragma once

// A different sequence every run: the seed comes from the clocks.
void SeedRandomFromClock();
