// The screen and the score after each scene step, told to the page when they change or asked.
#include "programs/web/PageScreens.h"

#include "play/BlockField.h"
#include "programs/web/PageAnnouncements.h"

namespace {

// The page's status region is empty at load; the title is the first screen it says.
bool anyScreenShown = false;
PageScreen screenShown = PageScreen::Title;
int score = 0;

PageScreen ScreenAfter(Scene next) {
    if (next == SceneOption) return PageScreen::Options;
    if (next == ScenePlay) return paused ? PageScreen::Paused : PageScreen::Playing;
    return PageScreen::Title;
}

// The page says the screen aloud when it changes; the end of a game is said with its score.
void TellThePageTheScreen(Scene next) {
    if (next == SceneQuit) return;
    const PageScreen screen = ScreenAfter(next);
    if (anyScreenShown && screen == screenShown) return;
    anyScreenShown = true;
    screenShown = screen;
    vorblex_page_show_screen(static_cast<int>(screen));
}

}  // namespace

void TellThePageAfterTheStep(Scene next) {
    if (const BlockField* field = GetBlockField()) score = field->GetScore();
    TellThePageTheScreen(next);
}

int vorblex_score() { return score; }
