# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_level_set ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_level_set.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/level_set
  DEPS qorlu_workshop qorlu_levels qorlu_physics)
