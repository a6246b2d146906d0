#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long robustness runs that CI runs only briefly, after ./test.sh has
# built build/ and build-asan/:
#   crash      the game killed with SIGKILL 1,000 times while it saves
#              (build/; CI: 50)
#   bad-data   every file of data/, every font descriptor and the first
#              files of each other family removed, halved and replaced by
#              random bytes, under ASan and UBSan (CI: a fixed sample)
#   soak       two hours of game time of random input under ASan and UBSan
#              (CI: ten minutes), and the same on build/ for the memory
#              figure the sanitizers' quarantine would blur
# usage: scripts/robustness.sh [crash] [bad-data] [soak]   (default: all)
# Environment: KILLS, SOAK_SECONDS, SHARDS (bad-data runs in this many
# processes side by side; default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
runs=("$@")
[ ${#runs[@]} -gt 0 ] || runs=(crash bad-data soak)

pack=(main.pak data images fonts sounds music particles)
unlink_pack() { for f in "${pack[@]}"; do if [ -L "build-asan/$f" ]; then rm "build-asan/$f"; fi; done; }
trap unlink_pack EXIT
for f in "${pack[@]}"; do ln -sfn "../build/$f" "build-asan/$f"; done
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0

for run in "${runs[@]}"; do
  case "$run" in
    crash)
      QORLU_SAVE_KILLS=${KILLS:-1000} build/tests/test_qorlu_app --gtest_filter='SimCrashDuringSave.*' ;;
    bad-data)
      shards=${SHARDS:-1}
      pids=()
      for ((i = 0; i < shards; i++)); do
        QORLU_BAD_FILES=all QORLU_BAD_FILES_SHARD="$i/$shards" \
          build-asan/tests/test_qorlu_app --gtest_filter='SimBadDataSweep.*' > "build-asan/bad-data-$i.log" 2>&1 &
        pids+=($!)
      done
      status=0
      for pid in "${pids[@]}"; do wait "$pid" || status=1; done
      grep -h 'damaged files tried\|FAILED' build-asan/bad-data-*.log || true
      [ "$status" -eq 0 ] ;;
    soak)
      QORLU_SOAK_SECONDS=${SOAK_SECONDS:-7200} build-asan/tests/test_qorlu_app --gtest_filter='SimSoak.*'
      QORLU_SOAK_SECONDS=${SOAK_SECONDS:-7200} build/tests/test_qorlu_app --gtest_filter='SimSoak.*' ;;
    *) echo "unknown run $run (crash, bad-data, soak)" >&2; exit 2 ;;
  esac
done
