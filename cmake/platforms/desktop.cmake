# The desktop: the game in an SDL2 window with SDL2_mixer's sound, and around it the headless
# runner (pictures through libpng, links through zlib), the recorder, the window playback, the
# day's challenge keys (HMAC and SHA-256 through OpenSSL's libcrypto), the tools, the tests and
# the Debian package.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
# The board's: HTTP, names in any script, its two databases, claims' hashes, JSON.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
find_package(SQLite3 REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

# The sizes of the icon desktops ask for, drawn at build time (tools/icon) and installed.
set(VORBLEX_ICON_SIZES 48 128 256)

# Every program goes to the top of the build folder, side by side: the runner starts the window
# playback from beside itself, and the game looks for the clear sound there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
