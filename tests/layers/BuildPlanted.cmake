# Configures and builds the planted tree (tests/layers/planted) in a scratch folder with the
# faults named in PLANTED planted together, or with none, and checks the outcome: with none the
# build must pass; with faults it must fail, and the compiler must have refused each include
# named in REFUSED. Run as
#   cmake -DSOURCE=<planted tree> -DBINARY=<scratch folder> "-DPLANTED=<folder>;..."
#         "-DREFUSED=<include>;..." [-DTOOLCHAIN=<toolchain file>] [-DCOMPILER=<C++ compiler>]
#         [-DCOPIES=ON] -P BuildPlanted.cmake
# COPIES makes the layer views of copies, as on a file system without symbolic links.
# It says "skipped:" when the toolchain's compiler is not installed.
# The planted tree takes its list with commas, which pass through a command line whole.
string(REPLACE ";" "," planted "${PLANTED}")
set(options "-DVORBLEX_PLANTED=${planted}")
if(TOOLCHAIN)
  list(APPEND options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
if(COMPILER)
  list(APPEND options "-DCMAKE_CXX_COMPILER=${COMPILER}")
endif()
if(COPIES)
  list(APPEND options -DVORBLEX_LAYER_VIEW_COPIES=ON)
endif()
file(REMOVE_RECURSE "${BINARY}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" ${options}
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  if(TOOLCHAIN AND output MATCHES "Could not find|not found|No CMAKE_CXX_COMPILER")
    message("skipped: the toolchain ${TOOLCHAIN} is not installed")
    return()
  endif()
  message(FATAL_ERROR "the planted tree did not configure:\n${output}")
endif()
# Keeps going past the first refusal, so that every planted fault is tried.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" -- -k
  RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT PLANTED)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the clean tree did not build:\n${output}")
  endif()
  message("the clean tree builds")
  return()
endif()
if(built EQUAL 0)
  message(FATAL_ERROR "the planted tree built: the header check let ${PLANTED} through")
endif()
foreach(include ${REFUSED})
  string(FIND "${output}" "${include}: No such file or directory" gcc)
  string(FIND "${output}" "'${include}' file not found" clang)
  if(gcc EQUAL -1 AND clang EQUAL -1)
    message(FATAL_ERROR "the build did not refuse \"${include}\":\n${output}")
  endif()
  message("refused: \"${include}\"")
endforeach()
