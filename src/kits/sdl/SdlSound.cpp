// LoadSound, StartSound and IsSoundPlaying: each sound owns a few mixer channels, its playback
// buffers, and every start takes the next of them, so overlapping starts do not cut each other.
#include "kits/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Kit.h"
#include "sound-search/SoundSearch.h"
#include "wav/SoundFile.h"

namespace {

struct MixedSound {
    Mix_Chunk* chunk;
    int firstChannel;
    int channelCount;
    int nextChannel = 0;  // counted from firstChannel
};

bool audioOpen = false;
std::vector<MixedSound> sounds;
int reservedChannels = 0;

MixedSound* FindSound(int handle) {
    if (handle < 0 || handle >= static_cast<int>(sounds.size())) return nullptr;
    return &sounds[static_cast<std::size_t>(handle)];
}

bool ReserveChannels(int count) {
    const int wanted = reservedChannels + count;
    if (Mix_AllocateChannels(wanted) != wanted) return false;
    reservedChannels = wanted;
    return true;
}

// The game runs on without sound; the player is told why once.
void ReportNoSound(const char* reason) {
    std::fprintf(stderr, "vorblex: playing without sound: %s\n", reason);
}

}  // namespace

void OpenAudio() {
    constexpr int StereoChannels = 2;
    constexpr int MixChunkFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportNoSound(SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, StereoChannels, MixChunkFrames) !=
        0) {
        ReportNoSound(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(0);
    audioOpen = true;
}

void CloseAudio() {
    if (!audioOpen) return;
    Mix_HaltChannel(-1);
    for (const MixedSound& sound : sounds) Mix_FreeChunk(sound.chunk);
    sounds.clear();
    reservedChannels = 0;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen = false;
}

int LoadSound(const char* fileName, int buffers, int) {
    if (!audioOpen || fileName == nullptr) return -1;
    // The headless kit makes the same search, so both accept the same files.
    const std::optional<FoundSound> found = FindSoundFile(fileName, ExecutableFolder());
    if (!found) return -1;
    // The bytes that were judged, so a file changed since cannot slip past the judgement.
    SDL_RWops* stream =
        SDL_RWFromConstMem(found->bytes.data(), static_cast<int>(found->bytes.size()));
    Mix_Chunk* chunk = stream == nullptr ? nullptr : Mix_LoadWAV_RW(stream, 1);
    if (chunk == nullptr) {
        std::fprintf(stderr, "vorblex: sound file %s refused: %s\n", found->path.c_str(),
                     Mix_GetError());
        return -1;
    }
    const int channelCount = std::clamp(buffers, 1, MaxSoundBuffers);
    const int firstChannel = reservedChannels;
    if (!ReserveChannels(channelCount)) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    sounds.push_back({chunk, firstChannel, channelCount});
    return static_cast<int>(sounds.size()) - 1;
}

int StartSound(int handle, int, int) {
    MixedSound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    const int channel = sound->firstChannel + sound->nextChannel;
    sound->nextChannel = (sound->nextChannel + 1) % sound->channelCount;
    return Mix_PlayChannel(channel, sound->chunk, 0) == channel ? 0 : -1;
}

int IsSoundPlaying(int handle) {
    const MixedSound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    for (int i = 0; i < sound->channelCount; ++i) {
        if (Mix_Playing(sound->firstChannel + i) != 0) return 1;
    }
    return 0;
}
