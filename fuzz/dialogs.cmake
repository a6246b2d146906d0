# SPDX-License-Identifier: GPL-3.0-or-later
# The reader alone: the rest of the dialogs library links the whole game.
qorlu_fuzzer(fuzz_dialog ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_dialog.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/dialog
  DEPS qorlu_xml qorlu_util)
target_sources(fuzz_dialog PRIVATE ${CMAKE_SOURCE_DIR}/game/dialogs/dialog_file.cpp)
