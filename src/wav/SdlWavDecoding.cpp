// SDL's own decoding of the bytes, which the header check cannot stand in for entirely.
#include <SDL.h>

#include "wav/WavDecoding.h"

bool PlayerDecodesWav(const std::string& bytes, std::string& detail) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec layout{};
    Uint8* samples = nullptr;
    Uint32 sampleBytes = 0;
    if (stream == nullptr ||
        SDL_LoadWAV_RW(stream, 1, &layout, &samples, &sampleBytes) == nullptr) {
        detail = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(samples);
    return true;
}
