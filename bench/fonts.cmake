# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(qorlu-bench-fonts ${CMAKE_CURRENT_SOURCE_DIR}/bench_fonts.cpp)
target_link_libraries(qorlu-bench-fonts PRIVATE qorlu_fonts benchmark::benchmark)
