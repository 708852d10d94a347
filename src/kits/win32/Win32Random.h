// The Win32 kit's chance, seeded once per run.
#pragma once

// A different sequence every run: the seed comes from the system's random source.
void SeedRandomFromSystem();
