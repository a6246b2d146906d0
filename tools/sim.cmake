# SPDX-License-Identifier: GPL-3.0-or-later
# The automatic player: sees a plain view of the field, answers with clicks;
# nothing of the game is linked, so its tests build without it.
add_library(qorlu_autoplay STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/sim/autoplayer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sim/autoplay_bees.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sim/autoplay_dialogs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sim/autoplay_boss.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sim/ball_paths.cpp)
target_include_directories(qorlu_autoplay PUBLIC ${CMAKE_SOURCE_DIR})
if(TARGET test_qorlu_field)
  target_link_libraries(test_qorlu_field PRIVATE qorlu_autoplay)
endif()

# qorlu-sim: the real game on the headless backend and a fake clock, driven
# by a script of timed input; writes screenshots and state for scenario tests.
qorlu_tool(qorlu-sim
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/sim_script.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/sim_app.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/sim_campaign.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/startup_clock.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/board_view.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/level_proof.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/sim/campaign_reference.cpp
  DEPS qorlu_assembly qorlu_platform qorlu_imageio qorlu_autoplay)
target_link_options(qorlu-sim PRIVATE -rdynamic)
if(TARGET assetgen_data AND QORLU_DATA_PACK)
  add_dependencies(qorlu-sim assetgen_data)
endif()
# Scenario tests of every game folder run the simulator binary itself.
foreach(tests test_qorlu_app test_qorlu_field test_qorlu_board test_qorlu_screens test_qorlu_spells test_qorlu_dialogs
              test_qorlu_assembly test_qorlu_workshop_screens)
  if(TARGET ${tests})
    add_dependencies(${tests} qorlu-sim)
    target_compile_definitions(${tests} PRIVATE QORLU_SIM_TOOL="$<TARGET_FILE:qorlu-sim>")
  endif()
endforeach()

# The proof of a level, on a campaign level and on one no one can win.
if(QORLU_TESTS AND QORLU_DATA_PACK)
  add_test(NAME SimVerifyLevel COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/sim/verify_level_test.sh $<TARGET_FILE:qorlu-sim>)
  set_tests_properties(SimVerifyLevel PROPERTIES LABELS game)
endif()
