// What the page's program tells the page to announce to a screen reader; the page's side is
// page-announce.js.
#pragma once

// The screens a player can be on, in the page's numbering.
enum class PageScreen : int { Title = 0, Options = 1, Playing = 2, Paused = 3 };

extern "C" {
// The screen now shown; called when it changes.
void vorblex_page_show_screen(int screen);
}
