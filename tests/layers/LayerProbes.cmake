# A few up-includes planted in the real tree, beside the header check that every build runs: a
# file of one layer that includes a header of the layer above it does not compile, while the
# same include from the layer above does. Each row is
#   <layer's library> <the library above it> <a header of the layer above>
# and gives two tests: the probe built with the lower library's include roots must fail with
# the header not found, and built with the upper one's must succeed. The probes are built only
# by these tests.
set(VORBLEX_LAYER_PROBES
  "vorblex_platform_common vorblex_kit_headless kits/headless/HeadlessKit.h"
  "vorblex_platform_common vorblex_services app/Palette.h"
  "vorblex_piece vorblex_play play/BlockField.h"
  "vorblex_play vorblex_game app/spine/FrameLoop.h"
  "vorblex_game vorblex_kit_sdl kits/sdl/SdlWindow.h")

foreach(row ${VORBLEX_LAYER_PROBES})
  separate_arguments(row)
  list(GET row 0 lower)
  list(GET row 1 upper)
  list(GET row 2 header)
  string(MAKE_C_IDENTIFIER "${header}" header_id)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/layer-probes/${header_id}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  foreach(side lower upper)
    set(library ${${side}})
    set(target vorblex_probe_${side}_${library}_${header_id})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${probe})
    # An object library takes the library's include roots and settings, not its sources.
    target_link_libraries(${target} PRIVATE ${library})
    set(test layers.${side}_${library}_includes_${header_id})
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
    if(side STREQUAL "lower")
      set_tests_properties(${test} PROPERTIES
        PASS_REGULAR_EXPRESSION "${header}: No such file or directory|'${header}' file not found")
    endif()
  endforeach()
endforeach()
