// LoadSound, StartSound and IsSoundPlaying on waveOut: each playback buffer of a sound is a
// waveOut device of its own holding the whole clip, and every start takes the next of them,
// so overlapping starts do not cut each other. A buffer plays until waveOut marks it done.
#include "kits/win32/WaveOutSound.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kits/win32/WaveOutFormat.h"
#include "platform/Kit.h"
#include "sound-search/SoundSearch.h"

namespace {

struct PlaybackBuffer {
    HWAVEOUT device = nullptr;
    WAVEHDR header{};
    bool started = false;
};

// Held by pointer: waveOut keeps the addresses of the samples and of each header.
struct LoadedSound {
    std::string bytes;
    std::vector<PlaybackBuffer> buffers;
    std::size_t nextBuffer = 0;
};

std::vector<std::unique_ptr<LoadedSound>> sounds;

std::string WaveOutMessage(MMRESULT result) {
    wchar_t text[MAXERRORLENGTH] = {};
    waveOutGetErrorTextW(result, text, MAXERRORLENGTH);
    char narrow[MAXERRORLENGTH * 3] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

// The game runs on without sound; the player is told why.
void ReportNoSound(MMRESULT result) {
    std::fprintf(stderr, "vorblex: playing without sound: %s\n", WaveOutMessage(result).c_str());
}

void CloseBuffer(PlaybackBuffer& buffer) {
    if (buffer.device == nullptr) return;
    waveOutReset(buffer.device);
    waveOutUnprepareHeader(buffer.device, &buffer.header, sizeof buffer.header);
    waveOutClose(buffer.device);
    buffer.device = nullptr;
}

void CloseSound(LoadedSound& sound) {
    for (PlaybackBuffer& buffer : sound.buffers) CloseBuffer(buffer);
}

MMRESULT OpenBuffer(PlaybackBuffer& buffer, const WAVEFORMATEXTENSIBLE& format, char* samples,
                    DWORD sampleBytes) {
    MMRESULT result = waveOutOpen(&buffer.device, WAVE_MAPPER, &format.Format, 0, 0, CALLBACK_NULL);
    if (result != MMSYSERR_NOERROR) {
        buffer.device = nullptr;
        return result;
    }
    buffer.header.lpData = samples;
    buffer.header.dwBufferLength = sampleBytes;
    result = waveOutPrepareHeader(buffer.device, &buffer.header, sizeof buffer.header);
    if (result != MMSYSERR_NOERROR) {
        waveOutClose(buffer.device);
        buffer.device = nullptr;
    }
    return result;
}

LoadedSound* FindSound(int handle) {
    if (handle < 0 || handle >= static_cast<int>(sounds.size())) return nullptr;
    return sounds[static_cast<std::size_t>(handle)].get();
}

}  // namespace

void CloseAudio() {
    for (const auto& sound : sounds) CloseSound(*sound);
    sounds.clear();
}

int LoadSound(const char* fileName, int buffers, int) {
    constexpr int MaxBuffers = 8;
    if (fileName == nullptr) return -1;
    std::optional<FoundSound> found = FindSoundFile(fileName, ExecutableFolder());
    if (!found) return -1;
    std::string refusal;
    // The search judged these very bytes; the layout says where the samples are.
    const std::optional<WavLayout> layout = ReadWavLayout(found->bytes, refusal);
    if (!layout) return -1;
    auto sound = std::make_unique<LoadedSound>();
    sound->bytes = std::move(found->bytes);
    sound->buffers.resize(static_cast<std::size_t>(std::clamp(buffers, 1, MaxBuffers)));
    const WAVEFORMATEXTENSIBLE format = WaveOutFormatOf(*layout);
    const DWORD wholeFrames = layout->dataBytes - layout->dataBytes % layout->FrameBytes();
    for (PlaybackBuffer& buffer : sound->buffers) {
        const MMRESULT result =
            OpenBuffer(buffer, format, sound->bytes.data() + layout->dataOffset, wholeFrames);
        if (result != MMSYSERR_NOERROR) {
            ReportNoSound(result);
            CloseSound(*sound);
            return -1;
        }
    }
    sounds.push_back(std::move(sound));
    return static_cast<int>(sounds.size()) - 1;
}

int StartSound(int handle, int, int) {
    LoadedSound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    PlaybackBuffer& buffer = sound->buffers[sound->nextBuffer];
    sound->nextBuffer = (sound->nextBuffer + 1) % sound->buffers.size();
    // Reset stops what the buffer still plays and hands its header back, done.
    waveOutReset(buffer.device);
    buffer.started =
        waveOutWrite(buffer.device, &buffer.header, sizeof buffer.header) == MMSYSERR_NOERROR;
    return buffer.started ? 0 : -1;
}

int IsSoundPlaying(int handle) {
    const LoadedSound* sound = FindSound(handle);
    if (sound == nullptr) return -1;
    const bool playing =
        std::any_of(sound->buffers.begin(), sound->buffers.end(), [](const PlaybackBuffer& buffer) {
            // waveOut's own thread sets WHDR_DONE when the buffer has played to its end.
            const DWORD flags = *static_cast<const volatile DWORD*>(&buffer.header.dwFlags);
            return buffer.started && (flags & WHDR_DONE) == 0;
        });
    return playing ? 1 : 0;
}
