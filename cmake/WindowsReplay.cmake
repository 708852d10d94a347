# vorblex-replay.exe: the same headless runner as on the desktop, with the Windows way of
# catching Ctrl+C, pictures written on zlib alone (Debian builds no libpng for Windows), and no
# windowed playback, which is an SDL program.

add_library(vorblex_kit_headless STATIC
  src/platform/headless/HeadlessKit.cpp
  src/platform/headless/PngPictures.cpp
  src/platform/headless/win32/ZlibPngFile.cpp)
vorblex_layer_view(vorblex_kit_headless platform/* platform/headless)
# zlib's static library, so that the runner needs no zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
target_link_libraries(vorblex_kit_headless
  PUBLIC vorblex_platform_common vorblex_sound_search vorblex_files vorblex_replay_format
  PRIVATE ZLIB::ZLIB)

file(GLOB VORBLEX_REPLAY_SOURCES CONFIGURE_DEPENDS tools/replay/*.cpp)
list(FILTER VORBLEX_REPLAY_SOURCES EXCLUDE REGEX "(ReplayMain|StopSignals|WindowHandOff)\\.cpp$")
add_executable(vorblex-replay tools/replay/ReplayMain.cpp ${VORBLEX_REPLAY_SOURCES}
  ${VORBLEX_BUILD_VERSION_SOURCE}
  tools/replay/win32/ConsoleStopSignals.cpp
  tools/replay/win32/NoWindowHandOff.cpp
  ${VORBLEX_WINDOWS_RESOURCES})
add_dependencies(vorblex-replay vorblex_build_version)
target_include_directories(vorblex-replay PRIVATE tools)
target_link_libraries(vorblex-replay PRIVATE vorblex_replay_checks vorblex_kit_headless)
