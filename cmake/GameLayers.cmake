# The game above the kit, the same in the desktop and the web build, on top of
# vorblex_platform_common. Each folder is a library of its own whose view (LayerViews.cmake)
# holds only itself and what lies below it, bottom to top:
#   services (app/)  <  text/  <  menu/  <  piece/  <  play/  <  spine (app/spine/)
# The folder libraries are object libraries archived together in vorblex_game, the spine, which
# is what programs link; the kit a program links after it then serves them all.

set(VORBLEX_SERVICES_VIEW platform/* app/*)

# The services of app/ that every game folder reads: palette, key codes and hold counts,
# frame rate, scene values, single instances.
add_library(vorblex_services OBJECT
  src/app/FrameRate.cpp
  src/app/InputState.cpp
  src/app/Palette.cpp)
vorblex_layer_view(vorblex_services ${VORBLEX_SERVICES_VIEW})
target_link_libraries(vorblex_services PUBLIC vorblex_platform_common)

# The game folders, each seeing the ones before it: cube text; the menus, which write with it;
# the falling piece, which reads the settings the menus keep; play, which runs the piece in the
# well.
set(VORBLEX_GAME_FOLDERS text menu piece play)
set(VORBLEX_FOLDERS_SEEN "")
set(VORBLEX_FOLDER_BELOW vorblex_services)
foreach(folder ${VORBLEX_GAME_FOLDERS})
  list(APPEND VORBLEX_FOLDERS_SEEN ${folder})
  file(GLOB sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  add_library(vorblex_${folder} OBJECT ${sources})
  vorblex_layer_view(vorblex_${folder} ${VORBLEX_SERVICES_VIEW} ${VORBLEX_FOLDERS_SEEN})
  target_link_libraries(vorblex_${folder} PUBLIC ${VORBLEX_FOLDER_BELOW})
  set(VORBLEX_FOLDER_BELOW vorblex_${folder})
endforeach()

# The program's spine in app/spine/: entry, frame loop, object lifetimes, start-state. It sees
# everything above the kit, and nothing below it sees the spine.
file(GLOB VORBLEX_SPINE_SOURCES CONFIGURE_DEPENDS src/app/spine/*.cpp)
add_library(vorblex_game STATIC ${VORBLEX_SPINE_SOURCES})
vorblex_layer_view(vorblex_game ${VORBLEX_SERVICES_VIEW} app/spine ${VORBLEX_GAME_FOLDERS})
# Object libraries hand their objects only to what links them directly, so the spine names
# every layer it archives.
target_link_libraries(vorblex_game PUBLIC vorblex_services)
foreach(folder ${VORBLEX_GAME_FOLDERS})
  target_link_libraries(vorblex_game PUBLIC vorblex_${folder})
endforeach()
