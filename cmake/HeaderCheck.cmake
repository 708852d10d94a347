# The header check: every header of every folder's library compiled alone, and every source of
# it preprocessed alone, each with just what that library is compiled with: its own view and
# the libraries it links. A header that does not stand on its own, or any file that reaches a
# layer its library does not link, stops the build. So does an include that is not written
# from the root of src/ ("../play/LevelColors.h", or "PieceMask.h" beside the file): each file
# is checked from a folder of its own that holds nothing but that file, where the compiler's
# first look, beside the including file, finds nothing. The folders come from the list the
# root builds, so a new folder is checked as soon as it is listed, with no list to keep.
#
# vorblex_check_headers() runs last, when every folder's library is made. Each library names
# its folder when it makes its view (vorblex_layer_view); headers in a win32/ subfolder are
# checked in the Windows build only, the one that compiles them, and sources as built.
function(vorblex_check_headers)
  get_property(folders GLOBAL PROPERTY VORBLEX_SOURCE_FOLDERS)
  foreach(path ${folders})
    string(REGEX REPLACE "^src/" "" folder ${path})
    get_property(library GLOBAL PROPERTY VORBLEX_LIBRARY_OF_${folder})
    if(NOT library)
      continue()
    endif()
    set(globs ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    if(VORBLEX_PLATFORM STREQUAL windows)
      list(APPEND globs ${CMAKE_SOURCE_DIR}/src/${folder}/win32/*.h)
    endif()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${globs})
    get_target_property(source_dir ${library} SOURCE_DIR)
    get_target_property(built ${library} SOURCES)
    set(sources)
    foreach(source ${built})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${source})
      if(source MATCHES "\\.cpp$" AND NOT relative MATCHES "^\\.\\.")
        list(APPEND sources ${relative})
      endif()
    endforeach()
    vorblex_header_check_target(${library} HEADERS ${headers} SOURCES ${sources})
  endforeach()
endfunction()

# vorblex_header_check_target(<library> HEADERS <file>... SOURCES <file>...): an object library
# of one check per file (paths under src/), compiled as <library> is; sources are only
# preprocessed, which is enough to find every file they include.
function(vorblex_header_check_target library)
  cmake_parse_arguments(PARSE_ARGV 1 check "" "" "HEADERS;SOURCES")
  string(MAKE_C_IDENTIFIER ${library} id)
  set(root ${CMAKE_BINARY_DIR}/header-check/${id})
  set(checks)
  foreach(file ${check_HEADERS} ${check_SOURCES})
    string(MAKE_C_IDENTIFIER ${file} name)
    file(REMOVE ${root}/${name}/${file})
    vorblex_view_link(${CMAKE_SOURCE_DIR}/src/${file} ${root}/${name}/${file})
    # Written only when it changes, so that configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT ${root}/${name}/Check.cpp CONTENT "#include \"${file}\"\n")
    list(APPEND checks ${root}/${name}/Check.cpp)
    if(file IN_LIST check_SOURCES)
      set_source_files_properties(${root}/${name}/Check.cpp PROPERTIES COMPILE_OPTIONS -E)
    endif()
  endforeach()
  if(NOT checks)
    return()
  endif()
  set(check vorblex_header_check_${id})
  add_library(${check} OBJECT ${checks})
  get_target_property(links ${library} LINK_LIBRARIES)
  get_target_property(roots ${library} INCLUDE_DIRECTORIES)
  if(links)
    target_link_libraries(${check} PRIVATE ${links})
  endif()
  if(roots)
    target_include_directories(${check} PRIVATE ${roots})
  endif()
endfunction()
