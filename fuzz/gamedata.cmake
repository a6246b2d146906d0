# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_gametexts ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_gametexts.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/gametexts
  DEPS qorlu_gamedata)
qorlu_fuzzer(fuzz_profiles ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_profiles.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/profiles
  DEPS qorlu_profiles)
qorlu_fuzzer(fuzz_language ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_language.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/language
  DEPS qorlu_gamedata)
