#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line as a player meets it: --help and --version answer
# on standard output with status 0, a mistyped option is named on standard
# error with status 2, and none of them creates a file or folder; every
# option the help lists is in the manual page.
# usage: command_line_test.sh GAME MAN_PAGE
set -euo pipefail
game=$1
man_page=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A home, temp folder and runtime folder of its own, all empty.
run() {
  rm -rf "$scratch/home" "$scratch/tmp" && mkdir -p "$scratch/home" "$scratch/tmp"
  status=0
  env -i PATH=/usr/bin:/bin HOME="$scratch/home" TMPDIR="$scratch/tmp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 20 "$game" "$@" > "$scratch/out" 2> "$scratch/err" || status=$?
  made=$(cd "$scratch" && find home tmp -mindepth 1 | head -5)
  [ -z "$made" ] || fail "qorlu $* created on disk: $made"
}

run --help
[ "$status" -eq 0 ] || fail "--help ended with status $status"
head -1 "$scratch/out" | grep -q '^Usage: qorlu' || fail "--help printed no usage on standard output: $(head -3 "$scratch/out")"
[ ! -s "$scratch/err" ] || fail "--help wrote to standard error: $(cat "$scratch/err")"
help=$(cat "$scratch/out")

run -h
[ "$status" -eq 0 ] && [ "$(cat "$scratch/out")" = "$help" ] || fail "-h is not --help"

run --version
[ "$status" -eq 0 ] || fail "--version ended with status $status"
grep -qE '^Qorlu [0-9]+\.[0-9]+\.[0-9]+$' "$scratch/out" || fail "--version names no version: $(cat "$scratch/out")"
grep -qE '^data pack [0-9a-f]{16} \(' "$scratch/out" || fail "--version names no data pack: $(cat "$scratch/out")"
[ ! -s "$scratch/err" ] || fail "--version wrote to standard error: $(cat "$scratch/err")"
identity=$(sed -n 's/^data pack \([0-9a-f]*\) .*/\1/p' "$scratch/out")

# The pack of another folder (-changedir) has another identity; a folder
# without a pack says so.
mkdir -p "$scratch/pack/data"
echo '<settings/>' > "$scratch/pack/data/gameSettings.xml"
run -changedir="$scratch/pack" --version
[ "$status" -eq 0 ] || fail "-changedir=DIR --version ended with status $status"
other=$(sed -n 's/^data pack \([0-9a-f]*\) .*/\1/p' "$scratch/out")
[ -n "$other" ] && [ "$other" != "$identity" ] || fail "-changedir's pack is not the one named: $(cat "$scratch/out")"
run -changedir="$scratch/home" --version
grep -q "^data pack: none found in $scratch/home" "$scratch/out" || fail "an empty folder reads as a pack: $(cat "$scratch/out")"

for option in --bogus -plya -changedir=/tmp\ --bogus; do
  # shellcheck disable=SC2086 # the last case is two arguments
  run $option
  [ "$status" -eq 2 ] || fail "qorlu $option ended with status $status"
  [ ! -s "$scratch/out" ] || fail "qorlu $option wrote to standard output: $(cat "$scratch/out")"
  [ "$(wc -l < "$scratch/err")" -eq 1 ] || fail "qorlu $option wrote more than one line: $(cat "$scratch/err")"
  unknown=${option##* }
  grep -qF -- "'$unknown'" "$scratch/err" && grep -qF -- "--help" "$scratch/err" ||
    fail "qorlu $option does not name the option and --help: $(cat "$scratch/err")"
done

# Every option of the help is in the manual page.
man_text=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$man_page")
for option in $(grep -oE '(^| )--?[a-z]+' <<< "$help" | tr -d ' ' | sort -u); do
  grep -qF -- "$option" <<< "$man_text" || fail "the manual page does not mention $option"
done
echo "command line answers as it should"
