# What every library of the Windows build is compiled and linked with. Included before any
# library is made, since these settings reach only the targets made after them.

enable_language(RC)
set(VORBLEX_WINDOWS_DIR "${CMAKE_BINARY_DIR}/out" CACHE PATH "Where the Windows programs go")
set(VORBLEX_NATIVE_ICON_TOOL "" CACHE FILEPATH "vorblex-icon built for this machine")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${VORBLEX_WINDOWS_DIR}")

# No DLL to carry: the C and C++ runtimes and the thread library go into each program, and
# the size options keep the game itself small.
add_compile_options(-ffunction-sections -fdata-sections)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0601)
add_link_options(-static -s -Wl,--gc-sections)
