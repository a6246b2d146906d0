#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The format check on a small tree: it names the file with a misformatted
# line and the header without its guard (and no other), says how to fix
# them, fails, and --fix leaves a tree that passes.
# usage: format_check_test.sh SCRIPT CLANG_FORMAT_FILE
set -euo pipefail
script=$1
style=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree" "$tree.err"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id='// SPDX-License-Identifier: GPL-3.0-or-later'
cp "$style" "$tree/.clang-format"
mkdir -p "$tree/game" "$tree/build"
printf '%s\n#pragma once\nint Kept(int x) { return x; }\n' "$id" > "$tree/game/kept.h"
printf '%s\nint  Planted( int x ){return x;}\n' "$id" > "$tree/game/planted.cpp"
printf '%s\nint Unguarded();\n' "$id" > "$tree/game/unguarded.h"
printf 'int  generated ;\n' > "$tree/build/generated.cpp"

status=0
"$script" --check "$tree" 2> "$tree.err" || status=$?
[ "$status" -eq 1 ] || fail "the check ended with status $status on a misformatted tree"
unformatted=$(sed -n 's/^not formatted: \([^ ]*\) (fix: .* -i .*)$/\1/p' "$tree.err" | tr '\n' ' ')
[ "$unformatted" = "game/planted.cpp " ] || fail "named '$unformatted' as misformatted, expected game/planted.cpp"
unguarded=$(sed -n 's/^no "#pragma once" on the line after the licence: //p' "$tree.err" | tr '\n' ' ')
[ "$unguarded" = "game/unguarded.h " ] || fail "named '$unguarded' as unguarded, expected game/unguarded.h"
grep -q 'scripts/check-format.sh --fix' "$tree.err" || fail "the check did not say how to fix the tree"

"$script" --fix "$tree" > /dev/null
printf '%s\n#pragma once\nint Unguarded();\n' "$id" > "$tree/game/unguarded.h"
"$script" --check "$tree" 2> "$tree.err" || fail "--fix left a misformatted file: $(cat "$tree.err")"
[ "$(cat "$tree/build/generated.cpp")" = 'int  generated ;' ] || fail "--fix touched a build folder"
echo "the format check names and mends misformatted files"
