// Start-up and shutdown of the web kit, the window's settings, and presenting the canvas into
// the page.
#include <array>
#include <optional>
#include <string>

#include "kits/web/FrameMemory.h"
#include "kits/web/PendingFrame.h"
#include "kits/web/RgbaPixels.h"
#include "kits/web/WebPage.h"
#include "kits/web/WebRandom.h"
#include "kits/web/WebSound.h"
#include "kits/web/WebTime.h"
#include "platform/Canvas.h"
#include "platform/FrameSight.h"
#include "platform/KeyPositions.h"
#include "platform/Kit.h"
#include "platform/KitHooks.h"

namespace {

constexpr std::size_t PixelCount = static_cast<std::size_t>(ScreenWidth) * ScreenHeight;

std::string title;
bool pageOpen = false;
// At once, only the passes that give the browser a turn show their frame; the last frame is
// shown when the kit ends.
bool showThisPass = true;
// At once, a pass that shows nothing draws nothing either: the game goes many times faster.
bool drawThisPass = true;
// A frame drawn but not yet shown.
bool frameNotShown = false;
std::array<std::uint8_t, PixelCount * 4> rgbaFrame{};
FrameMemory shownFrame;
// The rows of the drawn frame that differ from the shown one, once compared before presenting.
std::optional<RowSpan> pendingRows;

void TellPageTheKeys() {
    for (const KeyPosition& key : KeyPositions) {
        vorblex_page_map_key(key.webCode.data(), static_cast<int>(key.webCode.size()), key.code);
    }
}

// A frame drawn just as the one before changes no row, and is neither drawn nor compared.
RowSpan PendingRows() {
    if (pendingRows) return *pendingRows;
    if (TheCanvas().NotedFrameIsDrawn()) {
        pendingRows = RowSpan{};
    } else {
        pendingRows = shownFrame.ChangedRows(TheCanvas().Pixels());
    }
    return *pendingRows;
}

void ShowFrame() {
    const RowSpan rows = PendingRows();
    pendingRows.reset();
    if (rows.count == 0) {
        vorblex_page_present(nullptr, 0, 0);
    } else {
        const std::size_t from = static_cast<std::size_t>(rows.first) * ScreenWidth;
        const std::size_t count = static_cast<std::size_t>(rows.count) * ScreenWidth;
        ToRgbaBytes(TheCanvas().Pixels() + from, rgbaFrame.data() + from * 4, count);
        vorblex_page_present(rgbaFrame.data(), rows.first, rows.count);
    }
    frameNotShown = false;
}

}  // namespace

bool PendingFrameChanged() { return PendingRows().count > 0; }

// A page is always windowed: there is no full-screen mode to choose.
int ChangeWindowMode(int) { return 0; }

int SetWindowTitle(const char* text) {
    title = text != nullptr ? text : "";
    return 0;
}

// Every frame's drawing is put off until the frame is shown: a frame that is not shown (a
// replay checked as fast as it goes) is never drawn, and one drawn just as the frame before it
// (most of a game's frames) is neither drawn nor compared again.
int InitKit() {
    if (vorblex_page_open(title.c_str()) != 0) return -1;
    TheCanvas().DeferDrawing(true);
    TellPageTheKeys();
    SeedRandomFromPage();
    pageOpen = true;
    return 0;
}

// The page keeps showing the last frame; the sound stops.
int EndKit() {
    if (pageOpen && frameNotShown) ShowFrame();
    CloseSounds();
    if (pageOpen) vorblex_page_close();
    pageOpen = false;
    return 0;
}

int SelectBackBuffer(int) { return pageOpen ? 0 : -1; }

// Hands the thread to the browser for one turn, as a desktop kit drains its event queue: key
// events queued behind a late frame, which did not sleep, reach the keyboard snapshot before it
// is read. After a frame that slept, this frame waits for its slot here, before it reads the
// keys, and that wait is the browser's turn. A page is never closed from inside: only a watched
// replay ends here.
int PumpWindowMessages() {
    const bool ending = HookedPassEnds();
    const bool slept = TakeSleptSincePump();
    showThisPass = BrowserTurnDue();
    drawThisPass = showThisPass || PlayerIsAway() || HookedPassStaysShown();
    SetFrameSeen(drawThisPass);
    if (!slept && showThisPass) vorblex_page_yield();
    if (slept && !ending) WaitForSlotBeforeKeys();
    return ending ? 1 : 0;
}

// Only the rows that differ from the frame on the page are converted and handed over: putting a
// picture into the page costs the browser far more than comparing it here. A player who went
// away stops the game once the frame is shown, at once too: the page shows the frame it stands on.
int PresentFrame() {
    if (!pageOpen) return -1;
    if (drawThisPass && (showThisPass || PlayerIsAway())) {
        ShowFrame();
    } else if (drawThisPass) {
        frameNotShown = true;
    }
    WaitWhileAway();
    return 0;
}
