# The game for 64-bit Windows on its own Win32 kit (src/platform/win32), and the headless
# runner beside it: two small programs linked statically, importing only Windows' own DLLs.
# Built by scripts/build-windows.sh into VORBLEX_WINDOWS_DIR together with the clear sound and
# the zip a player downloads. The libraries below the kit are the desktop's, made in
# CMakeLists.txt with their Windows sources (cmake/WindowsSettings.cmake sets how).

file(GLOB VORBLEX_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
add_library(vorblex_kit_win32 STATIC ${VORBLEX_WIN32_SOURCES})
vorblex_layer_view(vorblex_kit_win32 platform/* platform/win32)
target_link_libraries(vorblex_kit_win32 PUBLIC vorblex_platform_common vorblex_sound_search
  PRIVATE gdi32 winmm bcrypt)

include(cmake/WindowsResources.cmake)
add_executable(vorblex WIN32 src/platform/win32/main/Win32Main.cpp ${VORBLEX_WINDOWS_RESOURCES})
target_link_libraries(vorblex PRIVATE vorblex_game vorblex_kit_win32)

include(cmake/WindowsReplay.cmake)

if(EXISTS ${CMAKE_SOURCE_DIR}/assets/power36.wav)
  configure_file(assets/power36.wav ${VORBLEX_WINDOWS_DIR}/power36.wav COPYONLY)
endif()

# The download: the three files and a short read-me, at the top of the zip.
set(VORBLEX_WINDOWS_ZIP ${VORBLEX_WINDOWS_DIR}/vorblex-windows-x86_64.zip)
configure_file(src/platform/win32/resources/ReadMe.txt ${VORBLEX_WINDOWS_DIR}/ReadMe.txt @ONLY
  NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${VORBLEX_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VORBLEX_WINDOWS_ZIP}
  COMMAND zip -q -X -j ${VORBLEX_WINDOWS_ZIP} $<TARGET_FILE:vorblex>
    $<TARGET_FILE:vorblex-replay> ${VORBLEX_WINDOWS_DIR}/power36.wav
    ${VORBLEX_WINDOWS_DIR}/ReadMe.txt
  DEPENDS vorblex vorblex-replay ${VORBLEX_WINDOWS_DIR}/power36.wav
    ${VORBLEX_WINDOWS_DIR}/ReadMe.txt
  COMMENT "Packing vorblex-windows-x86_64.zip")
add_custom_target(vorblex_windows_zip ALL DEPENDS ${VORBLEX_WINDOWS_ZIP})
