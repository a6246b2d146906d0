# SPDX-License-Identifier: GPL-3.0-or-later
# A busy level inside the headless game: one 10 ms update and one full frame.
# Runs on the data pack in the build folder.
add_executable(qorlu-bench-board ${CMAKE_CURRENT_SOURCE_DIR}/board/bench_board.cpp)
target_link_libraries(qorlu-bench-board PRIVATE qorlu_assembly qorlu_platform benchmark::benchmark)
