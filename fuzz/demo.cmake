# SPDX-License-Identifier: GPL-3.0-or-later
# Only the demo reader and the message queue it fills.
qorlu_fuzzer(fuzz_demo ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_demo.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/demo
  DEPS qorlu_util)
target_sources(fuzz_demo PRIVATE ${CMAKE_SOURCE_DIR}/framework/app/demo_file.cpp)
