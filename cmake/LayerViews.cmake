# Each layer of the code is a library whose include root is a folder of its own in the build
# tree, a "view" of src/ in which only that layer exists (as links into src/); the layers below
# it come with the libraries it links, each with its own view. Includes keep their one form,
# "platform/Kit.h", "app/InputState.h", "play/BlockField.h"; an include that runs up a layer
# names a file no view of the library holds, and the compiler stops. No library has src/ itself
# as an include root.
#
# vorblex_layer_view(<library> <entry>...) gives <library> its view as a PUBLIC include root,
# so what links it sees the same files, and makes <library> the one whose headers the header
# check (HeaderCheck.cmake) compiles for each folder of the view. An entry is either a folder of src/ ("text", or
# "kits/sdl"), seen whole, or "folder/*": only the headers directly in that folder, not its
# subfolders, which are layers of their own (app/ holds the spine). The links are made when
# CMake configures, which it does again when a header is added. Where the file system cannot
# make a symbolic link (Windows without the right to make them) the view holds copies instead,
# and a change to a copied header makes the next build configure again and copy it anew.
# VORBLEX_LAYER_VIEW_COPIES makes copies even where links could be made (the tests try both).
function(vorblex_layer_view library)
  set(view ${CMAKE_BINARY_DIR}/layer-views/${library})
  file(REMOVE_RECURSE ${view})
  foreach(entry ${ARGN})
    if(entry MATCHES "^(.+)/\\*$")
      set(folder ${CMAKE_MATCH_1})
      file(MAKE_DIRECTORY ${view}/${folder})
      set_property(GLOBAL PROPERTY VORBLEX_LIBRARY_OF_${folder} ${library})
      # A new file in the folder makes the next build configure again and link it.
      file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
      foreach(file ${files})
        get_filename_component(name ${file} NAME)
        vorblex_view_link(${file} ${view}/${folder}/${name})
      endforeach()
    else()
      if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry})
        message(FATAL_ERROR "layer view of ${library}: no folder src/${entry}")
      endif()
      set_property(GLOBAL PROPERTY VORBLEX_LIBRARY_OF_${entry} ${library})
      get_filename_component(parent ${view}/${entry} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      vorblex_view_link(${CMAKE_SOURCE_DIR}/src/${entry} ${view}/${entry})
    endif()
  endforeach()
  target_include_directories(${library} PUBLIC ${view})
endfunction()

# Links <link> to <original> (a file or a folder), or copies it there when no link can be made
# (or VORBLEX_LAYER_VIEW_COPIES asks for copies).
function(vorblex_view_link original link)
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT VORBLEX_LAYER_VIEW_COPIES)
    file(CREATE_LINK ${original} ${link} RESULT failed SYMBOLIC)
    if(NOT failed)
      return()
    endif()
  endif()
  if(IS_DIRECTORY ${original})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${original}/*.h)
    file(COPY ${original}/ DESTINATION ${link} FILES_MATCHING PATTERN *.h)
  else()
    set(headers ${original})
    file(COPY_FILE ${original} ${link})
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
endfunction()
