# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_wav ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_wav.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/wav DEPS qorlu_sound)
qorlu_fuzzer(fuzz_au ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_au.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/au DEPS qorlu_sound)
qorlu_fuzzer(fuzz_ogg ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_ogg.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/ogg DEPS qorlu_sound)
