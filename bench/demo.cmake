# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(qorlu-bench-demo ${CMAKE_CURRENT_SOURCE_DIR}/bench_demo.cpp)
target_link_libraries(qorlu-bench-demo PRIVATE qorlu_appbase benchmark::benchmark)
