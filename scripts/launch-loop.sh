#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game many times in a row the way an impatient player does:
# each start is closed after a short while and the next one follows right
# away, while the previous game may still be closing. Counts the starts that
# ended on their own (before they were asked to close) and those among them
# that ended silently: nothing on standard error.
#
#   scripts/launch-loop.sh [-n COUNT] [--wm] [--gap SECONDS] [--windowed] [GAME]
#
# Runs on its own virtual display (Xvfb, and openbox with --wm), with its
# own settings and player folders, so it touches nothing of yours. GAME
# defaults to build/qorlu. Prints one line per start and a summary; exits 1
# when any start ended silently.
set -u

count=100
wm=0
gap=0.2
windowed=0
game=""
while [ $# -gt 0 ]; do
    case "$1" in
        -n) count="$2"; shift 2 ;;
        --wm) wm=1; shift ;;
        --gap) gap="$2"; shift 2 ;;
        --windowed) windowed=1; shift ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) game="$1"; shift ;;
    esac
done
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${game:-$here/build/qorlu}"
[ -x "$game" ] || { echo "launch-loop: no game at $game" >&2; exit 2; }

work="$(mktemp -d /tmp/qorlu-launch-loop.XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Qorlu" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
[ "$windowed" = 1 ] && printf 'ScreenMode=int:0\n' > "$XDG_CONFIG_HOME/Qorlu/settings.ini"
export SDL_AUDIODRIVER=dummy

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
wmpid=""
if [ "$wm" = 1 ]; then
    openbox >/dev/null 2>&1 &
    wmpid=$!
    sleep 1
fi

cleanup() {
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# Each start runs in a watcher that writes "status start end" when it ends.
launch() {
    local i="$1"
    (
        start=$(date +%s%3N)
        "$game" 2>"$work/err.$i" >/dev/null &
        echo $! > "$work/pid.$i"
        wait $!
        echo "$? $start $(date +%s%3N)" > "$work/end.$i"
    ) &
}

# Closes start i as the player would: the window's close button under a
# window manager, the session's quit signal without one.
close_start() {
    local pid
    pid=$(cat "$work/pid.$1" 2>/dev/null) || return
    if [ "$wm" = 1 ] && command -v xdotool >/dev/null; then
        for w in $(xdotool search --pid "$pid" 2>/dev/null); do wmctrl -i -c "$w" 2>/dev/null; done
        sleep 0.3
    fi
    kill -TERM "$pid" 2>/dev/null
}

silent=0
ended=0
for i in $(seq 1 "$count"); do
    launch "$i"
    # A short life, varied so that closes meet every phase of starting.
    life=$(awk -v i="$i" 'BEGIN { printf "%.2f", 1.0 + (i * 37 % 100) / 100.0 }')
    sleep "$life"
    if [ -e "$work/end.$i" ]; then
        read -r status start end < "$work/end.$i"
        ended=$((ended + 1))
        words=$(head -c 300 "$work/err.$i" | tr '\n' ' ')
        if [ -z "$words" ]; then
            silent=$((silent + 1))
            echo "start $i: ended on its own after $((end - start)) ms, status $status, SILENT"
        else
            echo "start $i: ended on its own after $((end - start)) ms, status $status: $words"
        fi
    else
        echo "start $i: running after ${life} s, closed"
        close_start "$i"
    fi
    sleep "$gap"
done
# The last starts get time to close; any still running then is ended by its id.
wait_until=$((SECONDS + 30))
for i in $(seq 1 "$count"); do
    while [ ! -e "$work/end.$i" ] && [ $SECONDS -lt $wait_until ]; do sleep 0.5; done
    [ -e "$work/end.$i" ] || { pid=$(cat "$work/pid.$i" 2>/dev/null) && kill -KILL "$pid" 2>/dev/null; }
done

echo "launches: $count, ended on their own: $ended, silent: $silent (window manager: $([ "$wm" = 1 ] && echo yes || echo no))"
in_progress=$(grep -s '^InProgress' "$XDG_CONFIG_HOME/Qorlu/settings.ini")
echo "settings after the loop: ${in_progress:-no InProgress value}"
rm -rf "$work"
[ "$silent" = 0 ]
