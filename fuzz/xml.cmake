# SPDX-License-Identifier: GPL-3.0-or-later
qorlu_fuzzer(fuzz_xml ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_xml.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/xml DEPS qorlu_xml)
