// The clear sound's playback through SDL_mixer.
#pragma once

// Opens the audio device. Without one the game runs silently: LoadSound then gives -1.
void OpenAudio();

// Frees every loaded sound and closes the device; safe when OpenAudio failed or never ran.
void CloseAudio();
