# qorlu-assetgen paints the game's default data pack; the build runs it and
# packs the result, so the game finds its files next to the binary.
file(GLOB_RECURSE assetgen_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/*.cpp)
list(FILTER assetgen_sources EXCLUDE REGEX "/assetgen/main\\.cpp$")

add_library(qorlu_assetgen STATIC ${assetgen_sources})
target_link_libraries(qorlu_assetgen PUBLIC qorlu_imageio qorlu_fonts qorlu_graphics qorlu_sound qorlu_util)
# The sound and font families are written separately; the generator calls
# them once their headers exist. A definition (not __has_include) so that
# the new header's arrival recompiles the caller.
foreach(family audio fonts)
  string(TOUPPER ${family} upper)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/${family}/${family}.h)
    target_compile_definitions(qorlu_assetgen PUBLIC QORLU_ASSETGEN_HAS_${upper}=1)
  endif()
endforeach()

qorlu_tool(qorlu-assetgen SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/assetgen/main.cpp DEPS qorlu_assetgen)
