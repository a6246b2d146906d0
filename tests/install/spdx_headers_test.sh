#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check on a small tree: it names every source file without the
# SPDX line (and no other), fails, and --add mends exactly those, keeping a
# script's "#!" line first; files of build folders and data are not sources.
# usage: spdx_headers_test.sh SCRIPT
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id='SPDX-License-Identifier: GPL-3.0-or-later'
mkdir -p "$tree/game" "$tree/scripts" "$tree/cmake" "$tree/build" "$tree/content"
printf '// %s\nint kept;\n' "$id" > "$tree/game/has.cpp"
printf '#pragma once\nint missing;\n' > "$tree/game/missing.h"
printf 'int one_line;' > "$tree/game/one_line.c"
printf '#!/bin/sh\n# %s\necho kept\n' "$id" > "$tree/scripts/has.sh"
printf '#!/bin/sh\necho missing\n' > "$tree/scripts/missing.sh"
printf 'project(x)\n' > "$tree/CMakeLists.txt"
printf 'set(x 1)\n' > "$tree/cmake/missing.cmake"
printf 'int generated;\n' > "$tree/build/generated.cpp"
printf 'not a source\n' > "$tree/content/levels.txt"

status=0
"$script" --check "$tree" 2> "$tree.err" || status=$?
[ "$status" -eq 1 ] || fail "the check ended with status $status on files without the line"
named=$(sed -n 's/^no SPDX line: //p' "$tree.err" | sort | tr '\n' ' ')
expected="CMakeLists.txt cmake/missing.cmake game/missing.h game/one_line.c scripts/missing.sh "
[ "$named" = "$expected" ] || fail "named '$named', expected '$expected'"
rm -f "$tree.err"

"$script" --add "$tree" > /dev/null
"$script" --check "$tree" 2> /dev/null || fail "--add left a file without the line"
[ "$(head -1 "$tree/scripts/missing.sh")" = '#!/bin/sh' ] || fail "--add moved the #! line"
[ "$(sed -n 2p "$tree/scripts/missing.sh")" = "# $id" ] || fail "--add put the script's line elsewhere"
[ "$(head -1 "$tree/game/missing.h")" = "// $id" ] || fail "--add gave a header no C++ comment"
[ "$(grep -c SPDX "$tree/game/has.cpp")" -eq 1 ] || fail "--add touched a file that had the line"
[ "$(cat "$tree/build/generated.cpp")" = 'int generated;' ] || fail "--add touched a build folder"
echo "the licence check names and mends files without the line"
