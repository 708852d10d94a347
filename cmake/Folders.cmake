# vorblex_folder(<folder> [<platform>...]) builds the folder (its own CMakeLists.txt) when the
# platform being built is one of those named, or always when none is named. Every folder of
# src/ is also noted, built or not, in the order given: the list of the layers, bottom to top,
# that the header check reads.
function(vorblex_folder folder)
  if(folder MATCHES "^src/")
    set_property(GLOBAL APPEND PROPERTY VORBLEX_SOURCE_FOLDERS ${folder})
  endif()
  if(ARGN AND NOT VORBLEX_PLATFORM IN_LIST ARGN)
    return()
  endif()
  add_subdirectory(${folder})
endfunction()
