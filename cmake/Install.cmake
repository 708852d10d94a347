# Installing at any prefix. The game finds its sound in ../share/vorblex beside its own
# folder, so these folders are fixed rather than taken from GNUInstallDirs. The programs go to
# bin/ in an install; the Debian package (cmake/DebianPackage.cmake) installs the component
# "debian" instead, which puts them in games/, where Debian keeps games: the sound is found
# from either.
set(VORBLEX_APP_ID io.github.vorblex.vorblex)
set(VORBLEX_PROGRAMS vorblex vorblex-replay vorblex-record vorblex-replay-window)
# Installing and packaging take the build as it is, without building every target first (the
# tests and tools are not installed; scripts/package.sh builds what is).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Manual pages and the package's changelog, compressed without a time stamp so that two builds
# of one source give the same files.
set(VORBLEX_MANUAL_PAGES)
foreach(program ${VORBLEX_PROGRAMS})
  list(APPEND VORBLEX_MANUAL_PAGES ${CMAKE_BINARY_DIR}/man/${program}.6.gz)
endforeach()
set(VORBLEX_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.gz)
foreach(compressed ${VORBLEX_MANUAL_PAGES} ${VORBLEX_DEBIAN_CHANGELOG})
  get_filename_component(name ${compressed} NAME_WLE)
  get_filename_component(folder ${compressed} DIRECTORY)
  if(name STREQUAL "changelog")
    set(source ${CMAKE_SOURCE_DIR}/assets/debian/changelog)
  else()
    set(source ${CMAKE_SOURCE_DIR}/docs/man/${name})
  endif()
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9nc ${source} > ${compressed}
    DEPENDS ${source})
endforeach()
add_custom_target(vorblex_install_documents ALL
  DEPENDS ${VORBLEX_MANUAL_PAGES} ${VORBLEX_DEBIAN_CHANGELOG})

# The desktop entry names the game by its installed path, in the component's program folder.
function(vorblex_install_programs folder component)
  set(excluded)
  if(component STREQUAL "debian")
    set(excluded EXCLUDE_FROM_ALL)
  endif()
  install(TARGETS ${VORBLEX_PROGRAMS} RUNTIME DESTINATION ${folder}
    COMPONENT ${component} ${excluded})
  install(CODE "
    set(VORBLEX_PROGRAM_FOLDER ${folder})
    set(VORBLEX_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/assets/${VORBLEX_APP_ID}.desktop.in\")
    set(VORBLEX_DESKTOP_STAGING \"${CMAKE_BINARY_DIR}/desktop\")"
    COMPONENT ${component} ${excluded})
  install(SCRIPT cmake/InstallDesktopEntry.cmake COMPONENT ${component} ${excluded})
endfunction()
vorblex_install_programs(bin programs)
vorblex_install_programs(games debian)
install(FILES ${CMAKE_SOURCE_DIR}/assets/debian/copyright ${VORBLEX_DEBIAN_CHANGELOG}
  DESTINATION share/doc/vorblex COMPONENT debian EXCLUDE_FROM_ALL)

install(FILES assets/power36.wav DESTINATION share/vorblex COMPONENT shared)
install(FILES assets/${VORBLEX_APP_ID}.metainfo.xml DESTINATION share/metainfo
  COMPONENT shared)
install(FILES ${VORBLEX_MANUAL_PAGES} DESTINATION share/man/man6 COMPONENT shared)
foreach(size ${VORBLEX_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/vorblex.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${VORBLEX_APP_ID}.png
    COMPONENT shared)
endforeach()

# The score board, its page and its systemd unit, in a component of their own: the game's
# package does not carry the server. The built game page, when there is one, goes in
# share/vorblex/web by hand (docs/board.md).
install(TARGETS vorblex-board RUNTIME DESTINATION bin COMPONENT board)
install(DIRECTORY ${CMAKE_BINARY_DIR}/board-page/ DESTINATION share/vorblex/board-page
  COMPONENT board)
install(CODE "
  set(VORBLEX_UNIT_TEMPLATE \"${CMAKE_SOURCE_DIR}/assets/board/vorblex-board.service.in\")
  set(VORBLEX_UNIT_STAGING \"${CMAKE_BINARY_DIR}/systemd\")"
  COMPONENT board)
install(SCRIPT cmake/InstallBoardUnit.cmake COMPONENT board)
