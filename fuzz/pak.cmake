# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_pak ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_pak.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/pak DEPS qorlu_pak)
