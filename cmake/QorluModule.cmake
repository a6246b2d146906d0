# qorlu_module(NAME DIR DEPS ... [INCLUDES dirs...])
#
# One library per source folder: every .cpp directly in DIR belongs to it.
# Tests are every .cpp in tests/DIR, built into one executable test_NAME
# and registered with ctest. A folder without sources yet becomes an
# interface library, so that modules can be declared before they are written.
function(qorlu_module NAME DIR)
  cmake_parse_arguments(ARG "" "" "DEPS;INCLUDES" ${ARGN})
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

  if(QORLU_FUZZ)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${DIR}/*.cpp)
  if(tests)
    add_executable(test_${NAME} ${tests})
    target_link_libraries(test_${NAME} PRIVATE ${NAME} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(test_${NAME} PRIVATE
      QORLU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      QORLU_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    set_target_properties(test_${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(test_${NAME}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
      PROPERTIES LABELS unit
      DISCOVERY_TIMEOUT 30)
  endif()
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

# qorlu_multi_module(NAME DIRS dir... DEPS ...)
#
# One library from several folders whose classes call each other both ways
# (the game's screens, boards and application shell). Each folder's tests
# still build into their own executable, test_NAME_<folder>.
function(qorlu_multi_module NAME)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(sources)
    add_library(${NAME} STATIC ${sources})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
  endif()

  if(QORLU_FUZZ)
    return()
  endif()
  foreach(dir ${ARG_DIRS})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(tests)
      string(REPLACE "/" "_" suffix ${dir})
      set(test_name test_${NAME}_${suffix})
      add_executable(${test_name} ${tests})
      target_link_libraries(${test_name} PRIVATE ${NAME} GTest::gtest GTest::gtest_main GTest::gmock)
      target_compile_definitions(${test_name} PRIVATE
        QORLU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        QORLU_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        QORLU_BUILD_DIR="${CMAKE_BINARY_DIR}")
      set_target_properties(${test_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      gtest_discover_tests(${test_name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        PROPERTIES LABELS game
        DISCOVERY_TIMEOUT 30)
    endif()
  endforeach()
endfunction()
