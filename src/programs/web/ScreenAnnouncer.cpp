// The screen a player sees, from the scene the frame loop steps into and the pause flag, said
// once when it changes, never frame by frame.
#include "programs/web/ScreenAnnouncer.h"

#include "play/BlockField.h"
#include "programs/web/PageAnnouncements.h"

namespace {

// The page's status region is empty at load; the title is the first screen it says.
bool anyScreenShown = false;
PageScreen screenShown = PageScreen::Title;

PageScreen ScreenAfter(Scene next) {
    if (next == SceneOption) return PageScreen::Options;
    if (next == ScenePlay) return paused ? PageScreen::Paused : PageScreen::Playing;
    return PageScreen::Title;
}

}  // namespace

void TellThePageTheScreen(Scene next) {
    if (next == SceneQuit) return;
    const PageScreen screen = ScreenAfter(next);
    if (anyScreenShown && screen == screenShown) return;
    anyScreenShown = true;
    screenShown = screen;
    vorblex_page_show_screen(static_cast<int>(screen));
}
