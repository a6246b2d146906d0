qorlu_fuzzer(fuzz_dialog ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_dialog.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/dialog
  DEPS qorlu_dialogs)
