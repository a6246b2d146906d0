#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# qorlu-sim --verify-level on a campaign level (proven, and rated as itself
# against the campaign reference it is part of), on a level no one can win
# (every brick locked and no key to come: unproven, exit 1) and on a file
# that is no level (exit 2, the fault named with its line).
#   verify_level_test.sh SIM
set -u
sim=$1
data=$(dirname "$sim")
scratch=$(mktemp -d /tmp/qorlu-verify-test-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$sim" --verify-level data/levels/level_3.xml --data "$data")
status=$?
echo "$out"
[ $status -eq 0 ] || fail "level 3: exit $status, expected 0"
echo "$out" | grep -q '^proven: an expert run won' || fail "level 3 not proven"
[ "$(echo "$out" | grep -c '^expert  \|^casual  \|^novice  ')" -eq 9 ] || fail "level 3: not 9 runs"
echo "$out" | grep -q 'failed' && fail "a run of level 3 failed"
[ "$(echo "$out" | grep '^progress ' | tr '\n' ' ')" = "progress 1/9 progress 2/9 progress 3/9 progress 4/9 progress 5/9 progress 6/9 progress 7/9 progress 8/9 progress 9/9 " ] ||
    fail "level 3: not one progress line per run, in order"
echo "$out" | grep -q '^plays like: campaign level 3$' || fail "level 3 does not play like itself"

# Every brick of the big board locked, no key ball and no key spell.
{
    echo '<level board_size="big" time_between_balls="3" bonus_count="0">'
    echo '  <NeedBalls><ball color="red" count="5"/><ball color="blue" count="5"/></NeedBalls>'
    echo '  <BonusSlots>'
    for s in 1 2 3 4 5 6 7 8; do echo '    <slot name="slowmo"/>'; done
    echo '  </BonusSlots>'
    echo '  <LockedBricks>'
    for row in 0 2 4 6 8; do for column in 0 1 2 3 4; do echo "    <brick x=\"$column\" y=\"$row\"/>"; done; done
    for row in 1 3 5 7; do for column in 0 1 2 3; do echo "    <brick x=\"$column\" y=\"$row\"/>"; done; done
    echo '  </LockedBricks>'
    echo '</level>'
} > "$scratch/walled.xml"
out=$("$sim" --verify-level "$scratch/walled.xml" --data "$data")
status=$?
echo "$out"
[ $status -eq 1 ] || fail "walled level: exit $status, expected 1"
echo "$out" | grep -q '^UNPROVEN: no expert run won' || fail "walled level not marked unproven"
echo "$out" | grep -q '^expert .* won ' && fail "an expert run won the walled level"
echo "$out" | grep -q "^plays like" && fail "the walled level was rated like a campaign level"

printf '<level board_size="big">\n<NeedBalls>\n' > "$scratch/broken.xml"
out=$("$sim" --verify-level "$scratch/broken.xml" --data "$data")
status=$?
echo "$out"
[ $status -eq 2 ] || fail "broken file: exit $status, expected 2"
echo "$out" | grep -q '^broken.xml:[0-9]*: not a level file: broken XML' || fail "broken file's fault not named"
echo "PASS"
