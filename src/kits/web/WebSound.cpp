// LoadSound, StartSound and IsSoundPlaying through the page's Web Audio. The page plays the
// buffers; how long each plays is kept here, from the decoded clip's length. The clip is
// fetched and decoded while the game runs, so the first frame never waits for the sound.
#include "kits/web/WebSound.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "kits/web/ClipVoices.h"
#include "kits/web/WebPage.h"
#include "platform/Kit.h"
#include "wav/SoundFile.h"

namespace {

std::vector<ClipVoices> clips;
// Clips the page could not fetch or decode: never started, as a missing file on the desktop.
std::vector<bool> refused;

ClipVoices* FindClip(int handle) {
    if (handle < 0 || handle >= static_cast<int>(clips.size())) return nullptr;
    if (refused[static_cast<std::size_t>(handle)]) return nullptr;
    return &clips[static_cast<std::size_t>(handle)];
}

}  // namespace

int LoadSound(const char* fileName, int buffers, int) {
    if (fileName == nullptr) return -1;
    const int handle = static_cast<int>(clips.size());
    clips.emplace_back(buffers, 0.0);
    refused.push_back(false);
    vorblex_page_load_clip(fileName, handle, MaxSoundFileBytes,
                           static_cast<double>(MaxSoundLengthMs));
    return handle;
}

// A clip that cannot be fetched or decoded leaves the game silent, as a missing file does on
// the desktop; the page has said why on its console.
void vorblex_clip_ready(int handle, double lengthMs) {
    if (handle < 0 || handle >= static_cast<int>(clips.size())) return;
    if (lengthMs < 0) {
        refused[static_cast<std::size_t>(handle)] = true;
        return;
    }
    clips[static_cast<std::size_t>(handle)].SetLength(lengthMs);
}

int StartSound(int handle, int, int) {
    ClipVoices* clip = FindClip(handle);
    if (clip == nullptr) return -1;
    vorblex_page_play_clip(handle, clip->Start(emscripten_get_now()));
    return 0;
}

int IsSoundPlaying(int handle) {
    const ClipVoices* clip = FindClip(handle);
    if (clip == nullptr) return -1;
    return clip->IsPlaying(emscripten_get_now()) ? 1 : 0;
}

void CloseSounds() {
    clips.clear();
    refused.clear();
}
