// The window kit's chance, seeded once per run.
#pragma once

// A different sequence every run, the seed coming from the clocks; or a challenge's sequence,
// when a tool plays one (KitHooks).
void SeedRandomForTheRun();
