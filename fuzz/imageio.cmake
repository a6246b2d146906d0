# SPDX-License-Identifier: GPL-3.0-or-later
# One fuzzer per picture decoder, each on a few tiny seed files.
foreach(format png jpeg tga gif)
  qorlu_fuzzer(fuzz_${format} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${format}.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${format} DEPS qorlu_imageio)
endforeach()
