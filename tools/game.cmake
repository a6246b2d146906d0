# qorlu: the game itself, started from the build folder next to the data pack.
qorlu_tool(qorlu SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game/main.cpp DEPS qorlu_assembly qorlu_platform)
if(TARGET assetgen_data AND QORLU_DATA_PACK)
  add_dependencies(qorlu assetgen_data)
endif()
# Function names in the backtrace of a crash report.
target_link_options(qorlu PRIVATE -rdynamic)
