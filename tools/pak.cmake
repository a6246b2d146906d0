# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_tool(qorlu-pak
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/pak/main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/pak/read_archive.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/pak/create.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/pak/list.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/pak/extract.cpp
  DEPS qorlu_pak qorlu_util)

# The pak tests drive the tool as users do, through its command line.
if(TARGET test_qorlu_pak)
  add_dependencies(test_qorlu_pak qorlu-pak)
  target_compile_definitions(test_qorlu_pak PRIVATE QORLU_PAK_TOOL="$<TARGET_FILE:qorlu-pak>")
endif()
