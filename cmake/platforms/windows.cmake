# Windows: the game for 64-bit Windows on its own Win32 kit and the headless runner beside it,
# cross-built with mingw-w64 (scripts/build-windows.sh) into VORBLEX_WINDOWS_DIR together with
# the clear sound and the zip a player downloads. Included before any library is made, since
# these settings reach only the targets made after them.

enable_language(RC)
set(VORBLEX_WINDOWS_DIR "${CMAKE_BINARY_DIR}/out" CACHE PATH "Where the Windows programs go")
set(VORBLEX_NATIVE_ICON_TOOL "" CACHE FILEPATH "vorblex-icon built for this machine")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${VORBLEX_WINDOWS_DIR}")

# No DLL to carry: the C and C++ runtimes and the thread library go into each program, and
# the size options keep the game itself small.
add_compile_options(-ffunction-sections -fdata-sections)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0601)
add_link_options(-static -s -Wl,--gc-sections)

# zlib's static library, so that the runner needs no zlib1.dll (Debian builds no libpng for
# Windows: the runner writes its pictures on zlib alone).
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
