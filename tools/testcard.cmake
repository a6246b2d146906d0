# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_tool(qorlu-testcard
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/testcard/main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/testcard/card.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/testcard/card_pictures.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/testcard/card_font.cpp
  DEPS qorlu_fonts qorlu_imageio qorlu_graphics)
