# Which way the includes run below the game folders: platform/ includes only platform/ (a
# program's entry under platform/<kit>/main/, the window's, Windows' or the page's, is not
# part of a kit), and the services of app/ include only platform/ and each other. Run as
# cmake -DSOURCE_DIR=<repository> -P CheckIncludes.cmake; it lists every include that breaks
# a rule and fails when there is one.

file(GLOB_RECURSE platform_files "${SOURCE_DIR}/src/platform/*.h" "${SOURCE_DIR}/src/platform/*.cpp")
list(FILTER platform_files EXCLUDE REGEX "/src/platform/[a-z0-9]+/main/")

# The spine's headers are the ones that carry its guard; every other header of app/ is a
# service, and so is the source file named after it.
file(GLOB app_headers "${SOURCE_DIR}/src/app/*.h")
set(service_files "")
set(service_includes "")
foreach(header ${app_headers})
  file(READ "${header}" text)
  get_filename_component(name "${header}" NAME_WE)
  if(NOT text MATCHES "#include \"app/SpineOnly.h\"" AND NOT name STREQUAL "SpineOnly")
    list(APPEND service_files "${header}")
    list(APPEND service_includes "app/${name}.h")
    if(EXISTS "${SOURCE_DIR}/src/app/${name}.cpp")
      list(APPEND service_files "${SOURCE_DIR}/src/app/${name}.cpp")
    endif()
  endif()
endforeach()

set(violations 0)
macro(check_includes files allowed_pattern allowed_list)
  set(allowed "${allowed_list}")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^#include \"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(included MATCHES "${allowed_pattern}")
        continue()
      endif()
      list(FIND allowed "${included}" found)
      if(found EQUAL -1)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        message("${shown} includes ${included}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endmacro()

check_includes("${platform_files}" "^platform/" "")
check_includes("${service_files}" "^platform/" "${service_includes}")

list(LENGTH platform_files platform_count)
list(LENGTH service_files service_count)
if(platform_count EQUAL 0 OR service_count EQUAL 0)
  message(FATAL_ERROR "no files to check under ${SOURCE_DIR}/src")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) run up a layer")
endif()
message("${platform_count} platform files and ${service_count} app service files include only what lies below them")
