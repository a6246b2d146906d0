#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test headless: unit and scenario tests,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each fuzzer briefly on its seed corpus. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== build (build/)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"

# Unit and game tests run under the sanitizers; this build paints no data
# pack, so the scenarios and the data-pack tests skip in this first run.
# It compiles only what it runs: the modules' test programs and the tools
# they drive.
echo "== tests under ASan + UBSan (build-asan/)"
lsan="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQORLU_SANITIZE=ON -DQORLU_BENCH=OFF -DQORLU_DATA_PACK=OFF > /dev/null
cmake --build build-asan -j "$jobs" --target module_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="$lsan" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|game' -E '^SimScenarioTest\.'

# The level, spell and campaign scenarios, a damaged file of four families
# and the ten-minute soak run under the sanitizers too, on the pack painted
# into build/, linked in for this run only: the shell scenarios would take
# minutes each at sanitizer speed (build/ runs the whole damaged-data
# sample).
echo "== level, spell, campaign, damaged-data and soak scenarios under ASan + UBSan"
pack=(main.pak data images fonts sounds music particles)
unlink_pack() { for f in "${pack[@]}"; do if [ -L "build-asan/$f" ]; then rm "build-asan/$f"; fi; done; }
trap unlink_pack EXIT
for f in "${pack[@]}"; do ln -sfn "../build/$f" "build-asan/$f"; done
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="$lsan" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" \
    -R '^(SimLevelTest|SimSpells|SimCampaignTest|SimSoak)\.|^Pack/SimBadDataSample\..*/(data_levels|data_dialogs|images_mainmenu|particles_fire)' \
    -E 'SkippingFrames'
unlink_pack

echo "== fuzzers, briefly (build-fuzz/)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORLU_FUZZ=ON > /dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz

echo "== all tests passed"
