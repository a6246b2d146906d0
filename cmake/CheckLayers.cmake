# SPDX-License-Identifier: GPL-3.0-or-later
# Holds every module's sources to the folders it may use (see
# qorlu_record_layer): an include of a folder above it, or beside it,
# fails with the file, the line and what the module may include instead.
# Run as: cmake -DMANIFEST=build/layers.cmake -DSOURCE_DIR=. -P CheckLayers.cmake
include(${MANIFEST})

set(failures 0)
foreach(module ${QORLU_LAYER_MODULES})
  set(dir ${QORLU_LAYER_DIR_${module}})
  set(allowed ${QORLU_LAYER_ALLOWED_${module}})
  file(GLOB files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.c)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      # A header named without a folder is the module's own.
      if(NOT header MATCHES "/")
        continue()
      endif()
      get_filename_component(header_dir ${header} DIRECTORY)
      list(FIND allowed ${header_dir} found)
      if(found EQUAL -1)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        message(SEND_ERROR "${shown} includes \"${header}\", but ${dir}/ (${module}) may only use: ${allowed}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) run against the layers")
endif()
list(LENGTH QORLU_LAYER_MODULES count)
message(STATUS "Every include of the ${count} modules runs downwards")
