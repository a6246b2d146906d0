# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_font_descriptor ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_font_descriptor.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/corpus/font_descriptor DEPS qorlu_fonts)
