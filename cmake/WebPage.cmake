# The game in a web page: the same game and canvas over the web kit, built into one folder
# that any static server can serve (index.html, index.js, index.wasm and the clear sound).

set(VORBLEX_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is built")

# Clang sees fields the game keeps and never reads, which GCC does not report.
target_compile_options(vorblex_warnings INTERFACE -Wno-unused-private-field)

set(VORBLEX_WEB_PAGE_SOURCES
  ${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html
  ${CMAKE_SOURCE_DIR}/src/platform/web/page/kit-library.js
  ${CMAKE_SOURCE_DIR}/src/platform/web/page/replay-library.js)
# The browser kit, a library of its own like the desktop's kits: it sees platform/ and itself.
file(GLOB VORBLEX_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(vorblex_kit_web STATIC ${VORBLEX_WEB_SOURCES})
vorblex_layer_view(vorblex_kit_web platform/* platform/web)
target_link_libraries(vorblex_kit_web PUBLIC vorblex_platform_common vorblex_wav)

# The page's program records every game with the desktop recorder's code, and watches replays
# with the same playback and verifier as the headless runner.
file(GLOB VORBLEX_WEB_MAIN_SOURCES CONFIGURE_DEPENDS src/platform/web/main/*.cpp)
add_executable(vorblex-web ${VORBLEX_WEB_MAIN_SOURCES} ${VORBLEX_BUILD_VERSION_SOURCE})
add_dependencies(vorblex-web vorblex_build_version)
target_include_directories(vorblex-web PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(vorblex-web PRIVATE vorblex_replay_checks vorblex_game vorblex_kit_web)
set_target_properties(vorblex-web PROPERTIES
  OUTPUT_NAME index
  SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY "${VORBLEX_WEB_PAGE_DIR}"
  LINK_DEPENDS "${VORBLEX_WEB_PAGE_SOURCES}")
target_link_options(vorblex-web PRIVATE
  -sENVIRONMENT=web
  # The game's own loop sleeps between frames; ASYNCIFY turns each sleep into a return to the
  # browser. Pumping the events and fetching the clear sound at start-up wait the same way.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[\"emscripten_sleep\",\"vorblex_page_yield\",\"vorblex_page_load_clip\",\"vorblex_page_replay_length\"]"
  # Every call on the way to a sleep is a direct call.
  -sASYNCIFY_IGNORE_INDIRECT
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  -sSUPPORT_ERRNO=0
  -sMINIFY_HTML=0
  # SHELL: keeps the repeated option, which CMake would otherwise fold into one.
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/page/kit-library.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/page/replay-library.js"
  --shell-file ${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html)

if(EXISTS ${CMAKE_SOURCE_DIR}/assets/power36.wav)
  configure_file(assets/power36.wav ${VORBLEX_WEB_PAGE_DIR}/power36.wav COPYONLY)
endif()
