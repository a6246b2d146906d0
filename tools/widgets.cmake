# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_tool(qorlu-widgets
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/sample_board.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/sample_media.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets/demo_script.cpp
  DEPS qorlu_platform qorlu_appbase qorlu_widgets qorlu_imageio)
