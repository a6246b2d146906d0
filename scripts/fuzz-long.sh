#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a long while (600 s each by default), a few at a
# time, then folds what each found into its corpus under fuzz/corpus, merged
# down to the inputs that add coverage so the repository stays small.
#
#   scripts/fuzz-long.sh [SECONDS] [PARALLEL] [TARGET...]
#
# Needs the fuzz build (see test.sh: build-fuzz/). Prints one line per target:
# executions, coverage, corpus size before and after, and whether it crashed;
# a crash leaves its input as build-fuzz/long/<target>/crash-*. Exits non-zero
# if any target found a fault.
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-600}
parallel=${2:-2}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
targets=$*
if [ -z "$targets" ]; then
  targets=$(ls fuzz/corpus)
fi

out=build-fuzz/long
mkdir -p "$out"

run_one() {
  name=$1
  dir=$out/$name
  rm -rf "$dir"
  mkdir -p "$dir/work" "$dir/merged"
  cp -r "fuzz/corpus/$name/." "$dir/work/"
  status=ok
  (cd "$dir" && "../../fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
      -timeout=60 -rss_limit_mb=2048 work > log.txt 2>&1) || status=FAULT
  "build-fuzz/fuzz_$name" -merge=1 -use_counters=0 "$dir/merged" "fuzz/corpus/$name" "$dir/work" \
      > "$dir/merge.txt" 2>&1 || status=FAULT
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log.txt")
  cov=$(grep -o 'cov: [0-9]*' "$dir/log.txt" | tail -1 | cut -d' ' -f2)
  before=$(ls "fuzz/corpus/$name" | wc -l)
  if [ "$status" = ok ]; then
    # Keep the seeds (their names say what they test) and add the merged
    # finds that are not seeds under their content hashes.
    for f in "fuzz/corpus/$name"/*; do sha1sum < "$f" | cut -d' ' -f1; done > "$dir/seed-hashes"
    for f in "$dir/merged"/*; do
      [ -e "$f" ] || continue
      hash=$(sha1sum < "$f" | cut -d' ' -f1)
      grep -qxF "$hash" "$dir/seed-hashes" || cp "$f" "fuzz/corpus/$name/$hash"
    done
  fi
  after=$(ls "fuzz/corpus/$name" | wc -l)
  printf '%-16s %8s execs  cov %6s  corpus %4s -> %4s  %s\n' \
    "$name" "${execs:-?}" "${cov:-?}" "$before" "$after" "$status" | tee "$dir/summary.txt"
}

failed=0
running=0
for name in $targets; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
for name in $targets; do
  grep -q FAULT "$out/$name/summary.txt" && failed=1
done
exit "$failed"
