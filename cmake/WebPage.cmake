# The game in a web page: the same game and canvas over the web kit, built into one folder
# that any static server can serve: index.html, the program's .js and .wasm named by their
# content, the clear sound, the manifest, the icons and the service worker.

set(VORBLEX_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is built")

# Clang sees fields the game keeps and never reads, which GCC does not report.
target_compile_options(vorblex_warnings INTERFACE -Wno-unused-private-field)

# The page's script: library.js holds only what the program calls; the page's own code is
# modules (page-*.js) that index.html loads beside the program.
file(GLOB VORBLEX_WEB_PAGE_MODULES CONFIGURE_DEPENDS src/platform/web/page/*.js)
set(VORBLEX_WEB_PAGE_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html
    ${CMAKE_SOURCE_DIR}/src/platform/web/page/sw.js.in
    ${VORBLEX_WEB_PAGE_MODULES})
# What the page calls in the program, listed once: the kit's input and sound, the watching
# controls, and the readout the tests read.
set(VORBLEX_WEB_EXPORTS
    _main
    _vorblex_key_event _vorblex_touch_event _vorblex_gamepad_state _vorblex_gamepad_gone
    _vorblex_player_away _vorblex_clip_ready
    _vorblex_set_pace
    _vorblex_average_frame_ms)
list(JOIN VORBLEX_WEB_EXPORTS "," VORBLEX_WEB_EXPORT_LIST)
# The linker's own output stays in the build folder; WebPageFiles.cmake makes the page of it.
set(VORBLEX_WEB_LINK_DIR "${CMAKE_BINARY_DIR}/link")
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
# The generated build name includes its header from tools/.
set_source_files_properties(${VORBLEX_BUILD_VERSION_SOURCE} PROPERTIES
  INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(vorblex-web PRIVATE vorblex_replay_checks vorblex_game vorblex_kit_web)
set_target_properties(vorblex-web PROPERTIES
  OUTPUT_NAME index
  SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY "${VORBLEX_WEB_LINK_DIR}"
  LINK_DEPENDS "${VORBLEX_WEB_PAGE_SOURCES}")
target_link_options(vorblex-web PRIVATE
  -sENVIRONMENT=web
  # The game's own loop sleeps between frames; ASYNCIFY turns each sleep into a return to the
  # browser. Pumping the events, and waiting for a player who went away, return the same way.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[\"emscripten_sleep\",\"vorblex_page_yield\",\"vorblex_page_wait_for_player\",\"vorblex_page_replay_length\"]"
  # Every call on the way to a sleep is a direct call.
  -sASYNCIFY_IGNORE_INDIRECT
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  -sSUPPORT_ERRNO=0
  -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=${VORBLEX_WEB_EXPORT_LIST}
  --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/page/library.js
  --shell-file ${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html)

add_custom_command(TARGET vorblex-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLINK_DIR=${VORBLEX_WEB_LINK_DIR}
          -DPAGE_DIR=${VORBLEX_WEB_PAGE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/WebPageFiles.cmake
  COMMENT "Naming the page's files by their content")

