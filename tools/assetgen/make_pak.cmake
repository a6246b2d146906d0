# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the folders the game reads through the archive into main.pak:
# a staging folder of hard links keeps the binaries and test output of
# the build folder out of the archive without copying the data.
set(stage ${BUILD_DIR}/assetgen-pak-stage)
file(REMOVE_RECURSE ${stage})
foreach(folder images particles sounds)
  if(NOT IS_DIRECTORY ${BUILD_DIR}/${folder})
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${BUILD_DIR} ${BUILD_DIR}/${folder}/*)
  foreach(file ${files})
    get_filename_component(dir ${stage}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${BUILD_DIR}/${file} ${stage}/${file} COPY_ON_ERROR)
  endforeach()
endforeach()
execute_process(COMMAND ${PAK_TOOL} create ${BUILD_DIR}/main.pak ${stage} RESULT_VARIABLE result)
file(REMOVE_RECURSE ${stage})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qorlu-pak could not write ${BUILD_DIR}/main.pak")
endif()
