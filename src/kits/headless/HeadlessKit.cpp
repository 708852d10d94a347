// The headless kit: window, keyboard, clock, chance and sound, all virtual.
#include "kits/headless/HeadlessKit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/FrameSight.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"
#include "platform/RandomSource.h"
#include "sound-search/SoundSearch.h"

namespace {

// Plays the part of window, clock, chance, keyboard and sound in memory, on one static
// HeadlessState. SetUpHeadless replaces that state and has to come before each run.
// PumpWindowMessages then opens each pass by raising the frame number, which the scripted keys,
// the sound records and the present callback go by. Virtual time moves only by frameCostMs at the
// head of a pass and by Sleep, so sounds end by that clock and not by real time.
struct LoadedSound {
    long long lengthMs;
    std::vector<long long> bufferEndsMs;  // when each playback buffer falls silent
    int nextBuffer = 0;
};

struct HeadlessState {
    HeadlessSetup setup;
    int frame = -1;
    int presented = 0;
    long long elapsedMs = 0;
    RandomSource random;
    // Index of the scripted value the next draw takes; unused while randomValues is empty.
    std::size_t nextRandom = 0;
    std::size_t randomDraws = 0;
    std::vector<LoadedSound> sounds;
    std::vector<SoundStartRecord> soundStarts;
    bool ended = false;
};

HeadlessState& State() {
    static HeadlessState state;
    return state;
}

long long NowMs() { return State().setup.clockStartMs + State().elapsedMs; }

}  // namespace

void SetUpHeadless(HeadlessSetup setup) {
    HeadlessState& state = State();
    state = HeadlessState{};
    // The seed has to be read before setup is moved from on the next line.
    state.random.Seed(setup.seed);
    state.setup = std::move(setup);
    // The seen flag and the canvas live outside HeadlessState, so resetting the state does not
    // clear what an earlier run left in them.
    SetFrameSeen(true);
    TheCanvas().SetAlpha(Canvas::Opaque);
    TheCanvas().Clear(0);
}

int HeadlessFrame() { return State().frame; }
int HeadlessPresentedFrames() { return State().presented; }
long long HeadlessClockMs() { return NowMs(); }
const std::vector<SoundStartRecord>& HeadlessSoundStarts() { return State().soundStarts; }
std::size_t HeadlessRandomDraws() { return State().randomDraws; }
bool HeadlessKitEnded() { return State().ended; }

void CloseHeadlessWindow() {
    HeadlessState& state = State();
    // Closing during frame 4 sets frames to 5, which the next pump reaches and reports. The
    // minimum keeps an earlier end from being put off.
    state.setup.frames = std::min(state.setup.frames, state.frame + 1);
}

int ChangeWindowMode(int) { return 0; }
int SetWindowTitle(const char*) { return 0; }

int InitKit() { return State().setup.failInit ? -1 : 0; }

int SelectBackBuffer(int) { return State().setup.failSelectBackBuffer ? -1 : 0; }

int PumpWindowMessages() {
    HeadlessState& state = State();
    // Raised before the checks: with frames at 3, the calls return 0 for frames 0, 1 and 2, then 1
    // with frame at 3. The closing pass adds no time to the clock.
    ++state.frame;
    if (state.frame >= state.setup.frames) return 1;
    if (HookedPassEnds()) return 1;
    state.elapsedMs += state.setup.frameCostMs;
    SetFrameSeen(!state.setup.drawsFrame || state.setup.drawsFrame(state.frame));
    return 0;
}

int PresentFrame() {
    HeadlessState& state = State();
    ++state.presented;
    if (state.setup.onPresent) state.setup.onPresent(state.frame, TheCanvas());
    return 0;
}

int EndKit() {
    State().ended = true;
    SetFrameSeen(true);
    return 0;
}

namespace {

int DrawFromSetUp(int n) {
    HeadlessState& state = State();
    const auto& scripted = state.setup.randomValues;
    if (scripted.empty()) return state.random.UpTo(n);
    const std::uint64_t value = scripted[state.nextRandom];
    // The list starts over at its end: with two values, the third draw takes the first again. The
    // early return for an empty list also keeps this from dividing by zero.
    state.nextRandom = (state.nextRandom + 1) % scripted.size();
    return ScriptedDraw(value, n);
}

}  // namespace

int RandomUpTo(int n) {
    ++State().randomDraws;
    // The set-up's draw is made before the hook is asked, so the seed or script moves on by one
    // draw whatever the hook answers.
    return HookedDraw(n, DrawFromSetUp(n));
}

// Keeps the low 31 bits, so the result is never negative: after 2147483647 comes 0.
int MillisecondClock(int) { return static_cast<int>(NowMs() & 0x7FFFFFFF); }

void Sleep(int milliseconds) {
    if (milliseconds > 0) State().elapsedMs += milliseconds;
}

int ReadKeyboard(std::uint8_t* keys) {
    const HeadlessState& state = State();
    const KeyboardState down = state.setup.keyChanges.KeysDownIn(state.frame);
    // The script's keys go in first, so the hook finds them there. The caller's array must hold a
    // whole KeyboardState.
    std::copy(down.begin(), down.end(), keys);
    HookKeyboardRead(keys);
    return 0;
}

int LoadSound(const char* fileName, int buffers, int) {
    if (fileName == nullptr) return -1;
    HeadlessState& state = State();
    const std::optional<std::string>& folder = state.setup.programFolder;
    const std::optional<FoundSound> found =
        FindSoundFile(fileName, folder ? folder : ExecutableFolder());
    if (!found) return -1;
    // At least one buffer, since StartSound indexes the list and divides by its size.
    const auto bufferCount = static_cast<std::size_t>(std::clamp(buffers, 1, MaxSoundBuffers));
    state.sounds.push_back(
        {state.setup.soundMs.value_or(found->lengthMs), std::vector<long long>(bufferCount, 0)});
    // The handle is an index into sounds, which only grows until the next SetUpHeadless, so
    // handles stay valid for the run.
    return static_cast<int>(state.sounds.size()) - 1;
}

int IsSoundPlaying(int handle) {
    HeadlessState& state = State();
    if (handle < 0 || handle >= static_cast<int>(state.sounds.size())) return -1;
    const auto& ends = state.sounds[handle].bufferEndsMs;
    // The end itself counts as silent: a 100 ms sound started at 50 plays at 149 but not at 150.
    return std::any_of(ends.begin(), ends.end(), [](long long end) { return end > NowMs(); }) ? 1
                                                                                              : 0;
}

int StartSound(int handle, int, int) {
    HeadlessState& state = State();
    // Noted before the handle is checked, so refused starts are in the log too.
    NoteKitCall("StartSound", {handle});
    if (handle < 0 || handle >= static_cast<int>(state.sounds.size())) return -1;
    LoadedSound& sound = state.sounds[handle];
    // Buffers are used in turn. With two, a third start takes the first again and overwrites its
    // end time, even if it was still playing.
    sound.bufferEndsMs[sound.nextBuffer] = NowMs() + sound.lengthMs;
    sound.nextBuffer = (sound.nextBuffer + 1) % static_cast<int>(sound.bufferEndsMs.size());
    state.soundStarts.push_back({state.frame, handle, NowMs()});
    return 0;
}
