// What the program calls in the page, and nothing else: each function under its C prototype,
// as declared in WebPage.h (the web kit), and PageReplays.h, PageChance.h and PageAnnouncements.h
// (the page's program). Every function turns the program's pointers and strings into values and
// hands them to the page's own code (page-start.js and the modules it loads), which keeps all
// the page's state.

mergeInto(LibraryManager.library, {
  // --- The web kit (WebPage.h) ---

  // int vorblex_page_open(const char* title);
  vorblex_page_open: function(title) {
    return Module.page.open(UTF8ToString(title));
  },

  // void vorblex_page_map_key(const char* webCode, int webCodeLength, int code);
  vorblex_page_map_key: function(webCode, length, code) {
    Module.page.mapKey(UTF8ToString(webCode, length), code);
  },

  // void vorblex_page_present(const std::uint8_t* rgba, int firstRow, int rowCount);
  vorblex_page_present: function(rgba, firstRow, rowCount) {
    Module.page.present(HEAPU8, rgba, firstRow, rowCount);
  },

  // void vorblex_page_close();
  vorblex_page_close: function() {
    Module.page.close();
  },

  // void vorblex_page_show_end(int gameOver, int score);
  vorblex_page_show_end: function(gameOver, score) {
    Module.page.showEnd(gameOver !== 0, score);
  },

  // void vorblex_page_yield();
  // A message to itself comes back after the waiting events, without the few milliseconds a
  // timer of 0 takes once timers nest.
  vorblex_page_yield: function() {
    return Asyncify.handleSleep((wakeUp) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => wakeUp();
      channel.port2.postMessage(0);
    });
  },

  // void vorblex_page_sleep(double milliseconds, int toRefresh);
  vorblex_page_sleep: function(milliseconds, toRefresh) {
    return Asyncify.handleSleep((wakeUp) => Module.page.sleep(milliseconds, toRefresh !== 0, wakeUp));
  },

  // void vorblex_page_sleep_before_refresh(double milliseconds);
  vorblex_page_sleep_before_refresh: function(milliseconds) {
    return Asyncify.handleSleep((wakeUp) => Module.page.sleepBeforeRefresh(milliseconds, wakeUp));
  },

  // void vorblex_page_wait_for_player();
  vorblex_page_wait_for_player: function() {
    return Asyncify.handleSleep((wakeUp) => Module.page.waitForPlayer(wakeUp));
  },

  // void vorblex_page_read_gamepads();
  vorblex_page_read_gamepads: function() {
    Module.page.readGamepads();
  },

  // void vorblex_page_random_words(std::uint32_t* words, int count);
  vorblex_page_random_words: function(words, count) {
    crypto.getRandomValues(HEAPU32.subarray(words >> 2, (words >> 2) + count));
  },

  // void vorblex_page_load_clip(const char* fileName, int clip, double maxBytes, double maxMs);
  vorblex_page_load_clip: function(fileName, clip, maxBytes, maxMs) {
    Module.page.loadClip(UTF8ToString(fileName), clip, maxBytes, maxMs);
  },

  // void vorblex_page_play_clip(int clip, int buffer);
  vorblex_page_play_clip: function(clip, buffer) {
    Module.page.playClip(clip, buffer);
  },

  // --- The page's program (PageReplays.h, PageChance.h, PageAnnouncements.h) ---

  // int vorblex_page_replay_length();
  vorblex_page_replay_length: function() {
    return Asyncify.handleAsync(() => Module.page.openedReplayLength());
  },

  // void vorblex_page_copy_replay(char* into);
  vorblex_page_copy_replay: function(into) {
    HEAPU8.set(Module.page.takeOpenedReplay(), into);
  },

  // int vorblex_page_challenge_seed(std::uint32_t* halves);
  vorblex_page_challenge_seed: function(halves) {
    const seed = Module.page.challengeSeed();
    if (seed === null) return 0;
    HEAPU32[halves >> 2] = parseInt(seed.slice(0, 8), 16);
    HEAPU32[(halves >> 2) + 1] = parseInt(seed.slice(8), 16);
    return 1;
  },

  // int vorblex_page_racing();
  vorblex_page_racing: function() {
    return Module.page.racing() ? 1 : 0;
  },

  // void vorblex_page_ghost_draws_used();
  vorblex_page_ghost_draws_used: function() {
    Module.page.ghostDrawsUsed();
  },

  // void vorblex_page_show_screen(int screen);
  vorblex_page_show_screen: function(screen) {
    Module.page.showScreen(screen);
  },

  // void vorblex_page_show_verdict(const char* verdict, const char* detail);
  vorblex_page_show_verdict: function(verdict, detail) {
    Module.page.showVerdict(UTF8ToString(verdict), UTF8ToString(detail));
  },

  // void vorblex_page_offer_replay(const char* file, int fileLength, const char* linkReplay,
  //                                int linkLength);
  vorblex_page_offer_replay: function(file, fileLength, linkReplay, linkLength) {
    Module.page.offerReplay(HEAPU8.slice(file, file + fileLength),
                            HEAPU8.slice(linkReplay, linkReplay + linkLength));
  },
});
