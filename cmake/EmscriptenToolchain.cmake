# Uses the toolchain file of the Emscripten installed on this machine, wherever it lives.
if(NOT VORBLEX_EMSCRIPTEN_ROOT)
  find_program(VORBLEX_EM_CONFIG em-config REQUIRED)
  execute_process(COMMAND ${VORBLEX_EM_CONFIG} EMSCRIPTEN_ROOT
    OUTPUT_VARIABLE VORBLEX_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(VORBLEX_EMSCRIPTEN_ROOT "${VORBLEX_EMSCRIPTEN_ROOT}" CACHE PATH "Emscripten's own folder")
endif()
include("${VORBLEX_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
