// The clear sound's playback through waveOut.
#pragma once

// Frees every loaded sound and closes its devices; safe when nothing was loaded.
void CloseAudio();
