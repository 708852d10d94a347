# The game for 64-bit Windows on its own Win32 kit (src/platform/win32), and the headless
# runner beside it: two small programs linked statically, importing only Windows' own DLLs.
# Built by scripts/build-windows.sh into VORBLEX_WINDOWS_DIR together with the clear sound and
# the zip a player downloads.

enable_language(RC)
set(VORBLEX_WINDOWS_DIR "${CMAKE_BINARY_DIR}/out" CACHE PATH "Where the Windows programs go")
set(VORBLEX_NATIVE_ICON_TOOL "" CACHE FILEPATH "vorblex-icon built for this machine")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${VORBLEX_WINDOWS_DIR}")

# No DLL to carry: the C and C++ runtimes and the thread library go into each program, and
# the size options keep the game itself small.
add_compile_options(-ffunction-sections -fdata-sections)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0601)
add_link_options(-static -s -Wl,--gc-sections)

# The shared platform code, with the Windows ways of reading and writing files and of finding
# the program's own folder.
add_library(vorblex_platform_common STATIC
  src/platform/Blend.cpp
  src/platform/BoundedRead.cpp
  src/platform/Canvas.cpp
  src/platform/KeyHolders.cpp
  src/platform/KitCallLog.cpp
  src/platform/KitDrawing.cpp
  src/platform/RandomSource.cpp
  src/platform/SoundFile.cpp
  src/platform/SoundSearch.cpp
  src/platform/WavLayout.cpp
  src/platform/WholeFileBuffering.cpp
  src/platform/win32/system/Win32CanonicalPath.cpp
  src/platform/win32/system/Win32ExecutableFolder.cpp
  src/platform/win32/system/Win32InputFile.cpp
  src/platform/win32/system/Win32WholeFileOutput.cpp
  src/platform/win32/system/WaveOutDecoding.cpp
  src/platform/win32/system/Win32Text.cpp)
target_include_directories(vorblex_platform_common PUBLIC src)
target_link_libraries(vorblex_platform_common PUBLIC vorblex_warnings)

include(cmake/GameLayers.cmake)

file(GLOB VORBLEX_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
add_library(vorblex_kit_win32 STATIC ${VORBLEX_WIN32_SOURCES})
target_link_libraries(vorblex_kit_win32 PUBLIC vorblex_platform_common PRIVATE gdi32 winmm bcrypt)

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
