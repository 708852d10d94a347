# Writes the source file that names this build (git describe), rewriting it only when the name
# changes so that an unchanged build relinks nothing. Run with -DSOURCE_DIR=... -DOUTPUT=...
execute_process(
  COMMAND git describe --tags --always --dirty
  WORKING_DIRECTORY "${SOURCE_DIR}"
  OUTPUT_VARIABLE VORBLEX_BUILD_VERSION
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status
  ERROR_QUIET)
if(NOT status EQUAL 0 OR VORBLEX_BUILD_VERSION STREQUAL "")
  set(VORBLEX_BUILD_VERSION "unknown")
endif()
configure_file("${SOURCE_DIR}/src/build-version/BuildVersion.cpp.in" "${OUTPUT}" @ONLY)
