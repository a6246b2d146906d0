# SPDX-License-Identifier: GPL-3.0-or-later
# qorlu_module(NAME DIR DEPS ... [INCLUDES dirs...] [LABEL label] [TEST_DEPS ...])
#
# One library per source folder: every .cpp directly in DIR belongs to it,
# and it links only the modules below it (DEPS), which the layer check
# holds its includes to. Tests are every .cpp in tests/DIR, built into one
# executable test_NAME, labelled LABEL (default "unit") for ctest; tests may
# link more than their module (TEST_DEPS: the whole game for a scenario).
# A folder without sources yet becomes an interface library, so that
# modules can be declared before they are written.
function(qorlu_module NAME DIR)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;INCLUDES;TEST_DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${DIR}/*.cpp ${CMAKE_SOURCE_DIR}/${DIR}/*.c)
  if(sources)
    add_library(${NAME} STATIC ${sources})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
  endif()
  qorlu_record_layer(${NAME} ${DIR} "${ARG_DEPS}")

  if(QORLU_FUZZ OR NOT QORLU_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${DIR}/*.cpp)
  if(tests)
    qorlu_test_batches(batches test_${NAME} ${tests})
    add_executable(test_${NAME} ${batches})
    add_dependencies(module_tests test_${NAME})
    target_link_libraries(test_${NAME} PRIVATE ${NAME} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(test_${NAME} PRIVATE
      QORLU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      QORLU_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
      QORLU_BUILD_DIR="${CMAKE_BINARY_DIR}")
    set_target_properties(test_${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    qorlu_test_optimisation(test_${NAME})
    # GoogleTest's and GoogleMock's headers are most of what a test file
    # costs to compile: each test program parses them once.
    if(QORLU_PCH)
      target_precompile_headers(test_${NAME} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory>
                                <map> <functional> <filesystem>)
    endif()
    gtest_discover_tests(test_${NAME}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
      PROPERTIES LABELS ${ARG_LABEL}
      DISCOVERY_TIMEOUT 30)
  endif()
endfunction()

# qorlu_test_batches(OUT_VAR TARGET FILES...): the test files of TARGET
# compiled QORLU_TEST_BATCH_SIZE at a time. GoogleTest's and GoogleMock's
# headers are most of what a test file costs to compile; a batch parses
# them once for all its files. Each batch is a file in the build folder
# that includes its test files by their path below the source folder, so
# that the compiler cache sees the same text in a clone in another folder
# (CMake's own unity build names them by absolute path). Helpers in the
# anonymous namespaces of one test folder therefore need names of their own.
function(qorlu_test_batches OUT_VAR TARGET)
  set(files ${ARGN})
  if(QORLU_TEST_BATCH_SIZE LESS_EQUAL 1)
    set(${OUT_VAR} ${files} PARENT_SCOPE)
    return()
  endif()
  list(LENGTH files count)
  math(EXPR last "${count} - 1")
  set(batches)
  foreach(first RANGE 0 ${last} ${QORLU_TEST_BATCH_SIZE})
    list(SUBLIST files ${first} ${QORLU_TEST_BATCH_SIZE} batch)
    set(text "")
    foreach(file ${batch})
      file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${file})
      string(APPEND text "#include \"${path}\"\n")
    endforeach()
    # Written only when its list changed, so a new configure rebuilds nothing.
    set(batch_file ${CMAKE_BINARY_DIR}/test_batches/${TARGET}_${first}.cpp)
    file(CONFIGURE OUTPUT ${batch_file} CONTENT "${text}" @ONLY)
    list(APPEND batches ${batch_file})
  endforeach()
  set(${OUT_VAR} ${batches} PARENT_SCOPE)
endfunction()

# qorlu_test_optimisation(TARGET): a test program's own code is optimised
# for debugging (-Og), whatever the build type asks of the code it tests:
# that code lives in the libraries, and optimising the tests' assertions
# costs twice the compile time and checks nothing more. A Debug build
# keeps its -O0.
function(qorlu_test_optimisation TARGET)
  target_compile_options(${TARGET} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
endfunction()

# qorlu_tool(NAME SOURCES... DEPS ...): a small program in the build folder.
function(qorlu_tool NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS})
endfunction()

# qorlu_fuzzer(NAME SOURCE SEED_DIR DEPS ...): a libFuzzer target, also run
# briefly by ctest on its seed corpus (new finds go to a scratch corpus in
# the build folder, never into the source tree).
function(qorlu_fuzzer NAME SOURCE SEED_DIR)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${NAME} ${SOURCE})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS})
  target_link_options(${NAME} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${NAME})
  set(scratch ${CMAKE_BINARY_DIR}/corpus/${NAME})
  file(MAKE_DIRECTORY ${scratch})
  add_test(NAME ${NAME}
    COMMAND ${NAME} -max_total_time=${QORLU_FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 ${scratch} ${SEED_DIR})
  set_tests_properties(${NAME} PROPERTIES LABELS fuzz)
endfunction()

# qorlu_record_layer(NAME DIR DEPS): notes the folders a module may include
# from: its own and those of every module it links, directly or not.
# Modules are declared leaves first, so each dependency's set is known.
function(qorlu_record_layer NAME DIR DEPS)
  set(allowed ${DIR})
  foreach(dep ${DEPS})
    get_property(dep_allowed GLOBAL PROPERTY QORLU_LAYER_${dep})
    list(APPEND allowed ${dep_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY QORLU_LAYER_${NAME} "${allowed}")
  set_property(GLOBAL APPEND PROPERTY QORLU_LAYER_MODULES ${NAME})
  set_property(GLOBAL PROPERTY QORLU_LAYER_DIR_${NAME} ${DIR})
endfunction()

# qorlu_layer_check(): writes what each module may include into the build
# folder and registers the test that holds every source file to it.
function(qorlu_layer_check)
  get_property(modules GLOBAL PROPERTY QORLU_LAYER_MODULES)
  set(manifest "${CMAKE_BINARY_DIR}/layers.cmake")
  set(text "set(QORLU_LAYER_MODULES ${modules})\n")
  foreach(module ${modules})
    get_property(dir GLOBAL PROPERTY QORLU_LAYER_DIR_${module})
    get_property(allowed GLOBAL PROPERTY QORLU_LAYER_${module})
    string(APPEND text "set(QORLU_LAYER_DIR_${module} \"${dir}\")\n")
    string(APPEND text "set(QORLU_LAYER_ALLOWED_${module} \"${allowed}\")\n")
  endforeach()
  file(WRITE ${manifest} "${text}")
  add_test(NAME LayerCheck
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  set_tests_properties(LayerCheck PROPERTIES LABELS unit)
endfunction()
