# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_level ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_level.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/level
  DEPS qorlu_levels qorlu_physics)
qorlu_fuzzer(fuzz_level_roundtrip ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_level_roundtrip.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/corpus/level_roundtrip DEPS qorlu_levels qorlu_physics)
