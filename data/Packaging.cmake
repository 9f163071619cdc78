# cpack -G DEB: a Debian package of everything that cmake --install puts in place. Its library
# dependencies come from dpkg-shlibdeps (Debian: dpkg-dev).
set(LOGICGRID_PACKAGER "logicgrid maintainers <maintainers@logicgrid.invalid>" CACHE STRING
    "The maintainer that the package names")
set(CPACK_PACKAGE_NAME logicgrid)
set(CPACK_PACKAGE_VENDOR "logicgrid developers")
set(CPACK_PACKAGE_CONTACT "${LOGICGRID_PACKAGER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A desktop program for logic-grid puzzles of the zebra kind: a composer that\n"
  "derives every consequence of each clue with a numbered proof, a solver worked\n"
  "by mouse with given and assumed marks, and a script driver that replays a\n"
  "session of work exactly.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGE_INSTALL_DIRECTORY logicgrid)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows draw with the DejaVu fonts, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
