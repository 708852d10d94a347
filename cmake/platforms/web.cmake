# The web page: the same game and canvas over the browser kit, built with Emscripten into one
# folder that any static server can serve. The window, the runner and the tests need the
# desktop's libraries and are not built here.

set(VORBLEX_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is built")

# Clang sees fields the game keeps and never reads, which GCC does not report.
target_compile_options(vorblex_warnings INTERFACE -Wno-unused-private-field)

# Built for size, compiled and linked: a first visit loads the whole program, and -Oz makes it a
# fifth smaller than the release build's -O3. Play keeps its pace; a replay checked at once
# takes about 0.2 s longer a minute of game (docs/performance.md).
add_compile_options(-Oz)
add_link_options(-Oz)
