# The game above the kit in three layers, the same in the desktop and the web build, on top of
# vorblex_platform_common. Each layer is compiled as a library of its own that sees only the
# layers below it, and all are archived together in vorblex_game: the kit a program links
# after it then serves all three.

# The services of app/ that every game folder reads: palette, key codes and hold counts,
# frame rate, scene values, single instances.
add_library(vorblex_services OBJECT
  src/app/FrameRate.cpp
  src/app/InputState.cpp
  src/app/Palette.cpp)
target_link_libraries(vorblex_services PUBLIC vorblex_platform_common)

# The game folders: cube text, menus, the falling piece and play.
file(GLOB_RECURSE VORBLEX_GAME_FOLDER_SOURCES CONFIGURE_DEPENDS
  src/text/*.cpp src/menu/*.cpp src/piece/*.cpp src/play/*.cpp)
add_library(vorblex_game_folders OBJECT ${VORBLEX_GAME_FOLDER_SOURCES})
target_link_libraries(vorblex_game_folders PUBLIC vorblex_services)

# The program's spine in app/: entry, frame loop, object lifetimes, start-state. It is what the
# programs link. Its headers stop the build unless VORBLEX_SPINE is defined, which only this
# library and what links it get, so the game folders cannot call up into it.
add_library(vorblex_game STATIC
  src/app/FpsReadout.cpp
  src/app/FrameLoop.cpp
  src/app/GameObjects.cpp
  src/app/LoadState.cpp
  src/app/Program.cpp)
target_link_libraries(vorblex_game PUBLIC vorblex_game_folders vorblex_services)
target_compile_definitions(vorblex_game PUBLIC VORBLEX_SPINE)
