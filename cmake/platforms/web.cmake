# The web page: the same game and canvas over the browser kit, built with Emscripten into one
# folder that any static server can serve. The window, the runner and the tests need the
# desktop's libraries and are not built here.

set(VORBLEX_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is built")

# Clang sees fields the game keeps and never reads, which GCC does not report.
target_compile_options(vorblex_warnings INTERFACE -Wno-unused-private-field)
