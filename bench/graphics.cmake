# SPDX-License-Identifier: GPL-3.0-or-later
find_package(PkgConfig REQUIRED)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
add_executable(qorlu-bench-graphics ${CMAKE_CURRENT_SOURCE_DIR}/bench_graphics.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/graphics/pixman_peer.cpp)
target_link_libraries(qorlu-bench-graphics PRIVATE qorlu_graphics qorlu_imageio benchmark::benchmark PkgConfig::PIXMAN)
