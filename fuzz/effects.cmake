# SPDX-License-Identifier: GPL-3.0-or-later
# The particle-system and mesh-animation file readers.
qorlu_fuzzer(fuzz_psi ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_psi.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/psi DEPS qorlu_particles)
qorlu_fuzzer(fuzz_anm ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_anm.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corpus/anm DEPS qorlu_meshes)
