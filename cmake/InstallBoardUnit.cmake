# Runs at install time: writes the board's systemd unit naming the installed program and pages,
# so the unit is right for whatever prefix the install went to. Needs VORBLEX_UNIT_TEMPLATE and
# VORBLEX_UNIT_STAGING (a folder of the build), set before it in the install script.

# A path as one word of a unit's ExecStart: quoted, with '"' and '\' taking a backslash, and
# '%' and '$' doubled so that systemd takes them for no specifier and no variable.
function(unit_exec_argument path result)
  set(argument "${path}")
  string(REPLACE "\\" "\\\\" argument "${argument}")
  string(REPLACE "\"" "\\\"" argument "${argument}")
  string(REPLACE "%" "%%" argument "${argument}")
  string(REPLACE "$" "$$" argument "${argument}")
  set(${result} "\"${argument}\"" PARENT_SCOPE)
endfunction()

unit_exec_argument("${CMAKE_INSTALL_PREFIX}/bin/vorblex-board" VORBLEX_BOARD_EXEC)
unit_exec_argument("${CMAKE_INSTALL_PREFIX}/share/vorblex/board-page" VORBLEX_BOARD_PAGE)
unit_exec_argument("${CMAKE_INSTALL_PREFIX}/share/vorblex/web" VORBLEX_GAME_PAGE)
# One staging folder per destination, as for the desktop entry.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(staged "${VORBLEX_UNIT_STAGING}/${destination}/vorblex-board.service")
configure_file("${VORBLEX_UNIT_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL "${staged}" DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/systemd/system")
