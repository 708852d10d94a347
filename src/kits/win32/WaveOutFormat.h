// The waveOut format of a WAV file's samples, as ReadWavLayout judged them.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmreg.h>

#include "wav/WavLayout.h"

// Plain PCM for 8 and 16 bits; the extensible form, which every Windows since XP plays, for
// 24- and 32-bit integers and for floating point.
WAVEFORMATEXTENSIBLE WaveOutFormatOf(const WavLayout& layout);
