#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records what the simulator shows of a build, to compare a refactoring's
# result with the code before it (diff -r the two folders: nothing may differ):
#   scripts/behaviour-snapshot.sh BUILD_DIR OUT_DIR [--no-campaign]
# The state and screen of levels 1, 2, 3, 6, 7, 12, 15, 20, 22, 24, 30 and 35
# after 20 and 40 seconds (seed 7, normal), and the lines the campaign
# prints on normal (game time only, so the same code prints the same lines).
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cd "$build"
for level in 1 2 3 6 7 12 15 20 22 24 30 35; do
  for seconds in 20 40; do
    name="level_${level}_${seconds}s"
    ./qorlu-sim --level "data/levels/level_${level}.xml" --difficulty 1 --seed 7 --seconds "$seconds" \
      --home "$home/$name" --state "$out/$name.json" --screenshot "$out/$name.png" > /dev/null
  done
done
if [ "${3:-}" != --no-campaign ]; then
  ./qorlu-sim --campaign --difficulty 1 --draw-every 0 --home "$home/campaign" > "$out/campaign.txt"
fi
echo "snapshot of $build in $out"
