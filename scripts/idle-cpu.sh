#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game costs while a player looks at it without doing anything:
# starts it on its own virtual display (Xvfb with openbox, as a desktop
# has a window manager), goes to the main menu (and, with --level, into a
# level), then samples the game's processor time for 20 s and prints it
# as a share of one core, with its resident memory.
#
#   scripts/idle-cpu.sh [--level N] [--windowed] [--seconds S] [GAME]
#
# The player files and settings live in a folder of their own; a player
# "Bench" is made with the simulator first (next to GAME), and --level
# makes level N the player's current level on the map. Needs xdotool.
# SHOT=FILE keeps a picture of the screen as sampling starts.
set -u

level=0
windowed=0
seconds=20
game=""
while [ $# -gt 0 ]; do
    case "$1" in
        --level) level="$2"; shift 2 ;;
        --windowed) windowed=1; shift ;;
        --seconds) seconds="$2"; shift 2 ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        *) game="$1"; shift ;;
    esac
done
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${game:-$here/build/qorlu}"
sim="$(dirname "$game")/qorlu-sim"
[ -x "$game" ] && [ -x "$sim" ] || { echo "idle-cpu: no game and simulator at $game" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "idle-cpu: needs xdotool" >&2; exit 2; }

work="$(mktemp -d /tmp/qorlu-idle-cpu.XXXXXX)"
"$sim" --home "$work" --level data/levels/level_1.xml --player Bench --frames 400 --draw-every 0 >/dev/null 2>&1
if [ "$level" -gt 0 ]; then
    sed -i "s/ level=\"[0-9]*\"/ level=\"$level\"/" "$work"/data/*/profiles.xml
fi
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Qorlu" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if [ "$windowed" = 1 ]; then screen_mode=0; else screen_mode=1; fi
printf 'ScreenMode=int:%s\n' "$screen_mode" > "$XDG_CONFIG_HOME/Qorlu/settings.ini"
export SDL_AUDIODRIVER=dummy

# The server picks a free display number itself: others may run theirs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
openbox >/dev/null 2>&1 &
wmpid=$!
sleep 1
gamepid=""
cleanup() {
    [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null
    kill "$wmpid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$game" >"$work/out" 2>&1 &
gamepid=$!

# The game window and where its 800 x 600 picture lies in it.
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --pid "$gamepid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "idle-cpu: the game opened no window" >&2; exit 1; }
# Clicks at a point of the game's picture, letterboxed into the window.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local x y
    x=$(awk -v gx="$1" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; printf "%d", (w - 800 * s) / 2 + gx * s }')
    y=$(awk -v gy="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; printf "%d", (h - 600 * s) / 2 + gy * s }')
    xdotool mousemove --window "$window" "$x" "$y" sleep 0.3 click 1
    sleep 0.5
}

sleep 2
click 400 300           # a click skips the logos
# "Click to play" comes after the logos and the loading, at most ~20 s in;
# clicks before it land on nothing.
for _ in $(seq 1 12); do
    sleep 2
    click 400 498
done
sleep 3
what="the main menu"
if [ "$level" -gt 0 ]; then
    click 628 179       # Adventure
    sleep 4
    marker=$(sed -n "s/.*marker xml=\"level_$level.xml\" x=\"\([0-9]*\)\" y=\"\([0-9]*\)\".*/\1 \2/p" \
        "$(dirname "$game")/data/gameSettings.xml")
    [ -n "$marker" ] || { echo "idle-cpu: no marker for level $level" >&2; exit 1; }
    set -- $marker
    click "$1" "$2"
    sleep 8
    what="level $level"
fi
[ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null
kill -0 "$gamepid" 2>/dev/null || { echo "idle-cpu: the game ended" >&2; cat "$work/out" >&2; exit 1; }

# Every thread of the game counts (the GL driver may draw on threads of
# its own), and the X server's share is shown beside it.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
game_before=$(ticks "$gamepid")
x_before=$(ticks "$xvfb")
sleep "$seconds"
game_after=$(ticks "$gamepid")
x_after=$(ticks "$xvfb")
rss=$(awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$gamepid/status")
peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$gamepid/status")
awk -v g=$((game_after - game_before)) -v x=$((x_after - x_before)) -v hz="$hz" -v s="$seconds" \
    -v what="$what" -v mode="$([ "$windowed" = 1 ] && echo windowed || echo fullscreen)" -v rss="$rss" -v peak="$peak" \
    'BEGIN { printf "%s, %s: game %.1f %% of a core (X server %.1f %%) over %d s; resident %d MB, peak %d MB\n",
             what, mode, 100 * g / hz / s, 100 * x / hz / s, s, rss, peak }'
echo "load average while sampling: $(cut -d' ' -f1-3 /proc/loadavg)"
