# What every library and program is compiled with, on every platform.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Drawing is many small kit calls (six per glyph cube); link-time optimisation lets them
# inline across files, which makes the optimised frames about a quarter faster.
include(CheckIPOSupported)
check_ipo_supported(RESULT VORBLEX_IPO_SUPPORTED OUTPUT VORBLEX_IPO_MESSAGE LANGUAGES CXX)
if(VORBLEX_IPO_SUPPORTED)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
endif()

add_library(vorblex_warnings INTERFACE)
if(MSVC)
  target_compile_options(vorblex_warnings INTERFACE /W4 /WX)
else()
  target_compile_options(vorblex_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Werror
    -Wno-missing-field-initializers)
endif()
if(VORBLEX_SANITIZE)
  target_compile_options(vorblex_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(vorblex_warnings INTERFACE -fsanitize=address,undefined)
endif()
