# SPDX-License-Identifier: GPL-3.0-or-later
# qorlu-assetgen paints the game's default data pack; the build runs it and
# packs the result, so the game finds its files next to the binary.
file(GLOB_RECURSE assetgen_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/*.cpp)
list(FILTER assetgen_sources EXCLUDE REGEX "/assetgen/main\\.cpp$")

add_library(qorlu_assetgen STATIC ${assetgen_sources})
target_link_libraries(qorlu_assetgen PUBLIC qorlu_gamedata qorlu_imageio qorlu_fonts qorlu_graphics qorlu_sound qorlu_xml qorlu_util)
target_compile_definitions(qorlu_assetgen PUBLIC QORLU_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
                                                  QORLU_PO_DIR="${CMAKE_SOURCE_DIR}/po")

qorlu_tool(qorlu-assetgen SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/main.cpp DEPS qorlu_assetgen)

# The data pack is part of the normal build and lands next to the game:
# rebuilt only when the generator or its hand-written content changed.
file(GLOB_RECURSE assetgen_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/* ${CMAKE_SOURCE_DIR}/po/*.po
     ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(assetgen_stamp ${CMAKE_BINARY_DIR}/assetgen.stamp)
add_custom_command(
  OUTPUT ${assetgen_stamp}
  COMMAND qorlu-assetgen ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPAK_TOOL=$<TARGET_FILE:qorlu-pak>
          -P ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/make_pak.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${assetgen_stamp}
  DEPENDS qorlu-assetgen qorlu-pak ${assetgen_content} ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/make_pak.cmake
  COMMENT "Painting the default data pack"
  VERBATIM)
if(QORLU_DATA_PACK)
  add_custom_target(assetgen_data ALL DEPENDS ${assetgen_stamp})
else()
  add_custom_target(assetgen_data DEPENDS ${assetgen_stamp})
endif()

if(QORLU_TESTS AND NOT QORLU_FUZZ)
  file(GLOB assetgen_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/assetgen/*.cpp)
  qorlu_test_batches(assetgen_test_batches test_assetgen ${assetgen_tests})
  add_executable(test_assetgen ${assetgen_test_batches})
  target_link_libraries(test_assetgen PRIVATE qorlu_assetgen qorlu_gamedata qorlu_levels GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_assetgen PRIVATE QORLU_ASSETGEN_TOOL="$<TARGET_FILE:qorlu-assetgen>")
  add_dependencies(test_assetgen qorlu-assetgen)
  set_target_properties(test_assetgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  qorlu_test_optimisation(test_assetgen)
  gtest_discover_tests(test_assetgen WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests DISCOVERY_TIMEOUT 30)
endif()
