#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory of the game (the kernel's getrusage figure, through
# /usr/bin/time) in four runs of the simulator, which draws every frame as
# the game does: from launch through the load screen to the main menu; the
# same and then 20 s in the menu; from launch to the world map; and level
# 24, the busiest of the campaign, played for 60 s by the automatic player.
#
#   scripts/memory-report.sh [SIM]
#
# SIM defaults to build/qorlu-sim; the data pack next to it is used. The
# player files of the runs live in a folder of their own.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
sim="${1:-$here/build/qorlu-sim}"
[ -x "$sim" ] || { echo "memory-report: no simulator at $sim" >&2; exit 2; }
work="$(mktemp -d /tmp/qorlu-memory.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# A player, so that the menu opens without asking for one.
"$sim" --home "$work/home" --level data/levels/level_1.xml --player Bench --frames 400 --draw-every 0 >/dev/null 2>&1

# The load screen offers its button after about 19 s of game time.
to_menu="at 24000 click 400 498"
peak() {  # NAME SCRIPT [OPTIONS...]
    local name="$1" script="$2"
    shift 2
    printf '%b\n' "$script" > "$work/$name.txt"
    cp -r "$work/home" "$work/home-$name"
    /usr/bin/time -f "%M" -o "$work/$name.rss" "$sim" --home "$work/home-$name" --script "$work/$name.txt" "$@" \
        >/dev/null 2>&1
    printf '%-28s %5d MB\n' "$name" $(( $(tail -1 "$work/$name.rss") / 1024 ))
}
echo "peak resident memory"
peak "load screen to menu" "$to_menu\nat 27000 quit"
peak "menu (20 s)" "$to_menu\nat 47000 quit"
peak "map" "$to_menu\nat 28000 click 628 179\nat 34000 quit"
peak "level 24 (60 s)" "at 60000 quit" --level data/levels/level_24.xml --autoplay
