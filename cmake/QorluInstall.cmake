# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game the way Linux desktop games are installed; CPack and
# the Debian package (debian/) take the same files from the same rules.
#
#   games/qorlu                                 the game (component "game")
#   lib/games/qorlu/qorlu-sim                   the simulator, which proves a player's level
#   share/games/qorlu/                          the data pack, found from games/ (component "data")
#   share/applications/org.qorlu.Qorlu.desktop  the desktop entry
#   share/metainfo/org.qorlu.Qorlu.metainfo.xml AppStream metadata
#   share/icons/hicolor/<n>x<n>/apps/           icons painted by qorlu-assetgen
#   share/man/man6/qorlu.6.gz                   the manual page
#
# The data pack is the same on every architecture, so it is a component of
# its own (the Debian package qorlu-data, Architecture: all). Only the game
# and the simulator it runs are installed: the other tools, tests and
# benchmarks stay in the build folder.
set(QORLU_APP_ID org.qorlu.Qorlu)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
include(${CMAKE_CURRENT_LIST_DIR}/QorluTranslations.cmake)

install(TARGETS qorlu RUNTIME DESTINATION ${QORLU_INSTALL_GAMESDIR} COMPONENT game)
install(TARGETS qorlu-sim RUNTIME DESTINATION ${QORLU_INSTALL_HELPERDIR} COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/main.pak DESTINATION ${QORLU_INSTALL_DATADIR} COMPONENT data)
# The archive holds the pictures, particles and sounds; the rest is read loose.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/fonts ${CMAKE_BINARY_DIR}/music
        DESTINATION ${QORLU_INSTALL_DATADIR} COMPONENT data)
install(FILES ${qorlu_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${qorlu_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

set(icons_dir ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${icons_dir}/hicolor/256x256/apps/${QORLU_APP_ID}.png
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${icons_dir}
  COMMAND qorlu-assetgen --icons ${icons_dir} ${QORLU_APP_ID}
  DEPENDS qorlu-assetgen
  COMMENT "Painting the desktop icons"
  VERBATIM)
# Debian's manual pages are compressed; gzip -n keeps the bytes the same
# from build to build.
set(man_page ${CMAKE_BINARY_DIR}/man/qorlu.6.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND sh -c "gzip -9n < '${packaging}/qorlu.6' > '${man_page}'"
  DEPENDS ${packaging}/qorlu.6
  VERBATIM)
add_custom_target(install_extras ALL DEPENDS ${icons_dir}/hicolor/256x256/apps/${QORLU_APP_ID}.png ${man_page})
install(DIRECTORY ${icons_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# cpack -G DEB: two packages from the two components, as debian/ makes
# them, for a quick local install; a distribution builds from debian/.
set(CPACK_PACKAGE_NAME qorlu)
set(CPACK_PACKAGE_VENDOR "The Qorlu developers")
# A placeholder in a valid form: a packager puts their own name and address here.
set(CPACK_PACKAGE_CONTACT "Qorlu Packager <packager@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual physics puzzle game with falling coloured balls")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME qorlu)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME qorlu-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_GAME_DESCRIPTION "casual physics puzzle game with falling coloured balls
Coloured balls drop from tubes and bounce through a grid of bricks that the
player flips by clicking; each ball must land in the basket of its own colour.")
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for the physics puzzle game Qorlu
The levels, pictures, sounds, music and fonts of Qorlu.")
# The run-time libraries come from the binary itself (dpkg-shlibdeps), so the
# package never asks for a -dev package; the fonts are the system font's
# fallback, read through fontconfig at run time.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core, qorlu-data (= ${PROJECT_VERSION})")
include(CPack)

add_test(NAME InstallTree COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_tree_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(InstallTree PROPERTIES LABELS package)
