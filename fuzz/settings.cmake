# SPDX-License-Identifier: GPL-3.0-or-later
# Only the reader itself: linking the whole application base would pull in
# every module for one parser.
qorlu_fuzzer(fuzz_settings ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_settings.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/settings
  DEPS qorlu_util)
target_sources(fuzz_settings PRIVATE ${CMAKE_SOURCE_DIR}/framework/app/settings_store.cpp)
