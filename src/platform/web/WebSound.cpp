// LoadSound, StartSound and IsSoundPlaying through the page's Web Audio. The page plays the
// buffers; how long each plays is kept here, from the decoded clip's length.
#include "platform/web/WebSound.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "platform/Kit.h"
#include "platform/web/ClipVoices.h"
#include "platform/web/WebPage.h"
#include "wav/SoundFile.h"

namespace {

std::vector<ClipVoices> clips;

ClipVoices* FindClip(int handle) {
    if (handle < 0 || handle >= static_cast<int>(clips.size())) return nullptr;
    return &clips[static_cast<std::size_t>(handle)];
}

}  // namespace

// A clip that cannot be fetched or decoded leaves the game silent, as a missing file does on
// the desktop; the page has said why on its console.
int LoadSound(const char* fileName, int buffers, int) {
    if (fileName == nullptr) return -1;
    const int handle = static_cast<int>(clips.size());
    const double lengthMs = vorblex_page_load_clip(fileName, handle, MaxSoundFileBytes,
                                                   static_cast<double>(MaxSoundLengthMs));
    if (lengthMs < 0) return -1;
    clips.emplace_back(buffers, lengthMs);
    return handle;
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

void CloseSounds() { clips.clear(); }
