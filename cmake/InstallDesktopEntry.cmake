# Runs at install time: writes the desktop entry naming the game by its installed path, so the
# menu starts it whether or not the prefix's bin folder is on the PATH. Needs
# VORBLEX_DESKTOP_TEMPLATE and VORBLEX_DESKTOP_STAGING (a folder of the build), set before it
# in the install script.
set(installed "${CMAKE_INSTALL_PREFIX}/bin/vorblex")
if(installed MATCHES "[\"`$\\\\]")
  # Characters the entry format would need escaped twice over: the PATH finds the game instead.
  set(VORBLEX_EXEC vorblex)
elseif(installed MATCHES "[ \t'><~|&;*?#()]")
  set(VORBLEX_EXEC "\"${installed}\"")
else()
  set(VORBLEX_EXEC "${installed}")
endif()
# One staging folder per destination, so that installs to two places at once (a package and a
# test) never write each other's entry.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(entry "${VORBLEX_DESKTOP_TEMPLATE}" NAME_WLE)
set(staged "${VORBLEX_DESKTOP_STAGING}/${destination}/${entry}")
configure_file("${VORBLEX_DESKTOP_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL "${staged}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
