# A Debian package of the install (scripts/package.sh): the shared files and the component
# "debian", so the programs are in /usr/games, stripped, and the copyright file and the
# changelog are in /usr/share/doc/vorblex. dpkg-shlibdeps names the packages of the libraries the
# programs link, SDL2 and SDL2_mixer among them, with their least versions.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorblex)
set(CPACK_PACKAGE_VENDOR "The Vorblex developers")
set(CPACK_PACKAGE_CONTACT "The Vorblex developers <vorblex@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Falling-block puzzle game drawn in wireframe cubes")
# The extended description; the summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Steer the seven four-cell pieces into a well ten cells wide as they fall,
fill rows from wall to wall to clear them, and climb sixteen levels of ever
faster pieces. A ghost piece shows where the falling piece will land, and a
hold box keeps one piece aside. Every letter on screen is built from small
wireframe cubes.
.
Played with the keyboard or a gamepad, in a window of any size or
fullscreen. Games can be recorded and played back, headless or in the
window, to share them or to report a bug.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A native package: the project makes its own, so the version is the game's alone and the
# changelog is changelog.gz.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL shared debian)
include(CPack)
