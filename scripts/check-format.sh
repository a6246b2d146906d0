#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C and C++ file of the tree is written as .clang-format describes, and
# every header starts with its licence line and "#pragma once":
#   scripts/check-format.sh [--check] [TREE]  names each file that differs (exit 1 when any)
#   scripts/check-format.sh --fix [TREE]      formats those files in place
# The formatter is Debian 12's clang-format 14: another version lays some
# lines out differently, so the check names the one it ran.
set -euo pipefail

mode=check
case ${1:-} in
  --check) shift ;;
  --fix) mode=fix; shift ;;
  -*) echo "usage: $0 [--check|--fix] [TREE]" >&2; exit 2 ;;
esac
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$tree"

formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (apt-get install clang-format)" >&2
  exit 2
fi

# Build folders, generated corpora and data are no sources of ours.
source_files() {
  find . \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./debian -o -path ./fuzz/corpus \
            -o -path ./content -o -path ./tests/data \) -prune -o -type f \
         \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sed 's|^\./||' | sort
}

if [ "$mode" = fix ]; then
  source_files | tr '\n' '\0' | xargs -0 -r "$formatter" -i --style=file
  echo "formatted with $("$formatter" --version)"
  exit 0
fi

# One formatter run per batch of files: it names each file that differs in
# its warnings ("FILE:LINE:COL: error: code should be clang-formatted").
unformatted=$(source_files | tr '\n' '\0' |
              xargs -0 -r "$formatter" --dry-run --style=file 2>&1 |
              sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(warning\|error\): code should be clang-formatted.*/\1/p' |
              sort -u || true)
# The guard comes first, after the licence line, so no header is read twice.
unguarded=$(source_files | grep '\.h$' | tr '\n' '\0' |
            xargs -0 -r awk 'FNR == 2 && $0 != "#pragma once" { print FILENAME } FNR == 2 { nextfile }' || true)

status=0
for file in $unformatted; do
  echo "not formatted: $file (fix: $formatter -i $file)" >&2
  status=1
done
for file in $unguarded; do
  echo "no \"#pragma once\" on the line after the licence: $file" >&2
  status=1
done
if [ "$status" -ne 0 ]; then
  echo "formatted with $("$formatter" --version); fix every file at once with: scripts/check-format.sh --fix" >&2
fi
exit $status
