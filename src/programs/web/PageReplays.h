// What the page's program asks of the page about replays; the page's side is
// replay-library.js.
#pragma once

extern "C" {

// The replay the page was opened with (its address's "#replay=", which a chosen or dropped
// file also becomes), decoded: its length in bytes, or one of the values below. Waits for the
// decoding.
int vorblex_page_replay_length();
// Copies the decoded replay's bytes, as many as vorblex_page_replay_length said.
void vorblex_page_copy_replay(char* into);
// Says under the last frame what watching the replay found, with a line of detail (may be
// empty), and offers a game of one's own.
void vorblex_page_show_verdict(const char* verdict, const char* detail);
// Offers the game just played: the whole replay file to download, and a link holding the
// shortened replay.
void vorblex_page_offer_replay(const char* file, int fileLength, const char* linkReplay,
                               int linkLength);
}

// The page was opened without a replay: a game is played.
constexpr int NoReplay = -1;
// The address holds a replay that cannot be decoded; the page has said so.
constexpr int UndecodableReplay = -2;
