# Each layer of the code is a library whose include root is a folder of its own in the build
# tree, a "view" of src/ in which only that layer and the layers below it exist (as links into
# src/). Includes keep their one form, "platform/Kit.h", "app/InputState.h", "play/BlockField.h";
# an include that runs up a layer names a file the view does not hold, and the compiler stops.
# No library has src/ itself as an include root.
#
# vorblex_layer_view(<library> <entry>...) gives <library> its view as a PUBLIC include root,
# so what links it sees the same files. An entry is either a folder of src/ ("text", or
# "platform/sdl"), seen whole, or "folder/*": only the headers directly in that folder, not its
# subfolders, which are layers of their own (platform/ holds the kits, app/ the spine). List a
# "folder/*" entry before the subfolders of it that the layer may also see. The links are made
# when CMake configures, which it does again when a header is added; a build on a machine whose
# file system has no symbolic links (Windows itself, not a cross build) would need copies.
function(vorblex_layer_view library)
  set(view ${CMAKE_BINARY_DIR}/layer-views/${library})
  file(REMOVE_RECURSE ${view})
  foreach(entry ${ARGN})
    if(entry MATCHES "^(.+)/\\*$")
      set(folder ${CMAKE_MATCH_1})
      file(MAKE_DIRECTORY ${view}/${folder})
      # A new file in the folder makes the next build configure again and link it.
      file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
      foreach(file ${files})
        get_filename_component(name ${file} NAME)
        file(CREATE_LINK ${file} ${view}/${folder}/${name} SYMBOLIC)
      endforeach()
    else()
      if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry})
        message(FATAL_ERROR "layer view of ${library}: no folder src/${entry}")
      endif()
      get_filename_component(parent ${view}/${entry} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${entry} ${view}/${entry} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${library} PUBLIC ${view})
endfunction()
