# Runs at install time: writes the desktop entry naming the game by its installed path, so the
# menu starts it whether or not the prefix's bin folder is on the PATH. Needs
# VORBLEX_DESKTOP_TEMPLATE and VORBLEX_DESKTOP_STAGING (a folder of the build), set before it
# in the install script, and VORBLEX_PROGRAM_FOLDER, the programs' folder in the prefix.

# The path as the freedesktop.org desktop entry format wants it in an Exec key. A path holding a
# reserved character is quoted, and inside the quotes '"', '`', '$' and '\' take a backslash;
# '%' is written '%%' so the launcher takes it for no field code. The key's value is then a
# string like any other, so its backslashes are doubled and line breaks and tabs escaped.
function(desktop_exec_argument path result)
  set(argument "${path}")
  if(path MATCHES "[ \t\n\r\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "\"" "\\\"" argument "${argument}")
    string(REPLACE "`" "\\`" argument "${argument}")
    string(REPLACE "$" "\\$" argument "${argument}")
    set(argument "\"${argument}\"")
  endif()
  string(REPLACE "%" "%%" argument "${argument}")
  string(REPLACE "\\" "\\\\" argument "${argument}")
  string(REPLACE "\n" "\\n" argument "${argument}")
  string(REPLACE "\t" "\\t" argument "${argument}")
  string(REPLACE "\r" "\\r" argument "${argument}")
  set(${result} "${argument}" PARENT_SCOPE)
endfunction()

desktop_exec_argument("${CMAKE_INSTALL_PREFIX}/${VORBLEX_PROGRAM_FOLDER}/vorblex" VORBLEX_EXEC)
# One staging folder per destination, so that installs to two places at once (a package and a
# test) never write each other's entry.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(entry "${VORBLEX_DESKTOP_TEMPLATE}" NAME_WLE)
set(staged "${VORBLEX_DESKTOP_STAGING}/${destination}/${entry}")
configure_file("${VORBLEX_DESKTOP_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL "${staged}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
