# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(qorlu-bench-physics ${CMAKE_CURRENT_SOURCE_DIR}/bench_physics.cpp)
target_link_libraries(qorlu-bench-physics PRIVATE qorlu_physics qorlu_util benchmark::benchmark)
