# The desktop: the game in an SDL2 window with SDL2_mixer's sound, and around it the headless
# runner (pictures through libpng, links through zlib), the recorder, the window playback, the
# tools, the tests and the Debian package.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)

# The sizes of the icon desktops ask for, drawn at build time (tools/icon) and installed.
set(VORBLEX_ICON_SIZES 48 128 256)

# Every program goes to the top of the build folder, side by side: the runner starts the window
# playback from beside itself, and the game looks for the clear sound there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
