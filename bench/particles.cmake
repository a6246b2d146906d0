# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(qorlu-bench-particles ${CMAKE_CURRENT_SOURCE_DIR}/bench_particles.cpp)
target_link_libraries(qorlu-bench-particles PRIVATE qorlu_particles benchmark::benchmark)
