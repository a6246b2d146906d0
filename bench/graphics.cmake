add_executable(qorlu-bench-graphics ${CMAKE_CURRENT_SOURCE_DIR}/bench_graphics.cpp)
target_link_libraries(qorlu-bench-graphics PRIVATE qorlu_graphics benchmark::benchmark)
