# SPDX-License-Identifier: GPL-3.0-or-later
# qorlu: the game itself, started from the build folder next to the data pack
# or installed (cmake/QorluInstall.cmake).
qorlu_tool(qorlu SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game/main.cpp DEPS qorlu_assembly qorlu_platform)
target_compile_definitions(qorlu PRIVATE QORLU_INSTALLED_DATA_DIR="${QORLU_DATA_FROM_BINDIR}"
                                            QORLU_VERSION="${PROJECT_VERSION}")
if(TARGET assetgen_data AND QORLU_DATA_PACK)
  add_dependencies(qorlu assetgen_data)
endif()
# Function names in the backtrace of a crash report.
target_link_options(qorlu PRIVATE -rdynamic)

# --version names the data pack beside the game, so the test needs one.
if(QORLU_TESTS AND QORLU_DATA_PACK)
  add_test(NAME GameCommandLine
           COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/game/command_line_test.sh $<TARGET_FILE:qorlu>
                   ${CMAKE_SOURCE_DIR}/packaging/qorlu.6)
  set_tests_properties(GameCommandLine PROPERTIES LABELS game)
endif()
