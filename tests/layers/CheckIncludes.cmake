# Every include of the game's own files is written from the root of src/ ("app/InputState.h"),
# never relative to the including file: a compiler looks beside the including file first, where
# a relative include ("spine/FrameLoop.h" from app/) would find a file its layer's include root
# leaves out. Run as cmake -DSOURCE_DIR=<repository> -P CheckIncludes.cmake; it lists every
# include that is not written from the root and fails when there is one.

file(GLOB src_folders LIST_DIRECTORIES true "${SOURCE_DIR}/src/*")
set(roots "")
foreach(folder ${src_folders})
  if(IS_DIRECTORY "${folder}")
    get_filename_component(name "${folder}" NAME)
    list(APPEND roots "${name}")
  endif()
endforeach()
list(JOIN roots "|" root_pattern)

file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(LENGTH files file_count)
if(file_count EQUAL 0)
  message(FATAL_ERROR "no files to check under ${SOURCE_DIR}/src")
endif()

set(violations 0)
foreach(file ${files})
  file(STRINGS "${file}" lines REGEX "^#include \"")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT included MATCHES "^(${root_pattern})/" OR included MATCHES "\\.\\./")
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      message("${shown} includes ${included}, not written from the root of src/")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) not written from the root of src/")
endif()
message("${file_count} files under src/ write their includes from its root")
