# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game the way Linux desktop games are installed, and the
# Debian package made from the same rules (cpack -G DEB in the build folder).
#
#   bin/qorlu                                  the game
#   share/qorlu/                               the data pack (found from bin/)
#   share/applications/org.qorlu.Qorlu.desktop the desktop entry
#   share/metainfo/org.qorlu.Qorlu.metainfo.xml AppStream metadata
#   share/icons/hicolor/<n>x<n>/apps/          icons painted by qorlu-assetgen
#   share/man/man6/qorlu.6.gz                  the manual page
#
# Only the game is installed: the tools, tests and benchmarks stay in the
# build folder.
set(QORLU_APP_ID org.qorlu.Qorlu)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS qorlu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/main.pak DESTINATION ${QORLU_INSTALL_DATADIR})
# The archive holds the pictures, particles and sounds; the rest is read loose.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/fonts ${CMAKE_BINARY_DIR}/music
        DESTINATION ${QORLU_INSTALL_DATADIR})
install(FILES ${packaging}/${QORLU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${QORLU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
install(DIRECTORY ${icons_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME qorlu)
set(CPACK_PACKAGE_VENDOR "The Qorlu developers")
set(CPACK_PACKAGE_CONTACT "The Qorlu developers <qorlu@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual physics puzzle game with falling coloured balls")
set(CPACK_PACKAGE_DESCRIPTION
    "Coloured balls drop from tubes and bounce through a grid of bricks that the player flips by clicking; each ball must land in the basket of its own colour. A campaign of 35 levels with bosses, spells, and a survival mode.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time libraries come from the binary itself (dpkg-shlibdeps), so the
# package never asks for a -dev package; the fonts are the system font's
# fallback, read through fontconfig at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

add_test(NAME InstallTree COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_tree_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(InstallTree PROPERTIES LABELS package)
