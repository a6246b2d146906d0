#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the two Debian packages (qorlu and qorlu-data, as
# dpkg-buildpackage -b made them) on a clean Debian 12 root made with
# debootstrap, with --no-install-recommends: their own dependencies must do.
# There it validates the desktop entry and the AppStream file, asks the
# game for --help, --version and a wrong option, starts it under Xvfb with
# openbox as a player would, clicks through the load screen and the
# new-player dialog, writes screenshots of both into OUT_DIR to look at,
# closes the game with Alt+F4 and checks that it ended with status 0 and
# left no lock folder behind. Ends only the processes it started, by their ids.
# Needs root, debootstrap and the network to Debian's mirror.
# usage: scripts/deb-smoke-test.sh ROOT_DIR OUT_DIR [DEB_DIR]
#   DEB_DIR: where the packages are (default: the folder above the source
#   tree, where dpkg-buildpackage puts them)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: $0 ROOT_DIR OUT_DIR [DEB_DIR]" >&2; exit 2; }
root=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
deb_dir=${3:-..}

newest() { find "$deb_dir" -maxdepth 1 -name "$1" -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-; }
game_deb=$(newest 'qorlu_*.deb')
data_deb=$(newest 'qorlu-data_*_all.deb')
if [ -z "$game_deb" ] || [ -z "$data_deb" ]; then
  echo "No package has been built yet: no qorlu_*.deb and qorlu-data_*_all.deb in $deb_dir." >&2
  echo "Build them first with 'dpkg-buildpackage -b -us -uc' in the source tree (see README, Install)," >&2
  echo "or name the folder that holds them as the third argument." >&2
  exit 1
fi
echo "packages: $game_deb $data_deb"

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
for fs in proc sys dev dev/pts; do mountpoint -q "$root/$fs" || mount --bind "/$fs" "$root/$fs"; done

started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do [ -z "$pid" ] || wait "$pid" 2>/dev/null || true; done
  for fs in dev/pts dev sys proc; do umount "$root/$fs" 2>/dev/null || true; done
}
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games DEBIAN_FRONTEND=noninteractive sh -c "$1"; }
as_player() {
  chroot "$root" env -i PATH=/usr/bin:/bin:/usr/games HOME=/home/player DISPLAY=:42 SDL_AUDIODRIVER=dummy \
    setpriv --reuid=player --regid=player --init-groups sh -c "cd /tmp && $1"
}

rm -f "$root"/tmp/qorlu*.deb
cp "$game_deb" "$data_deb" "$root/tmp/"
# A root used before loses the packages first, so that these are installed anew.
in_root "apt-get purge -y -q qorlu qorlu-data && apt-get autoremove -y -q --purge"
in_root "apt-get update -q && apt-get install -y --no-install-recommends /tmp/$(basename "$data_deb") /tmp/$(basename "$game_deb")"
in_root "dpkg -L qorlu qorlu-data | grep -E '^/usr/games/qorlu$|^/usr/share/games/qorlu/main.pak$'"
in_root "apt-get install -y --no-install-recommends xvfb xauth xdotool x11-apps openbox desktop-file-utils appstream"
in_root "desktop-file-validate /usr/share/applications/org.qorlu.Qorlu.desktop"
in_root "appstreamcli validate --no-net /usr/share/metainfo/org.qorlu.Qorlu.metainfo.xml"

in_root "id player > /dev/null 2>&1 || useradd -m player; rm -rf /home/player/.config /home/player/.local /home/player/.cache /tmp/qorlu-*"
player_uid=$(chroot "$root" id -u player)

# The command line, as a player would try it from a terminal.
for args in --help --version --bogus; do
  status=0
  as_player "qorlu $args" > "$out/qorlu$args.txt" 2>&1 || status=$?
  echo "qorlu $args: exit status $status"
  sed 's/^/  /' "$out/qorlu$args.txt" | head -4
done
for made in .config/Qorlu .local/share/Qorlu .cache/Qorlu; do
  [ ! -e "$root/home/player/$made" ] || { echo "FAIL: the command line made ~/$made" >&2; exit 1; }
done

# A screen of the game's own size: the first start is full screen on it,
# so that screen coordinates are the game's.
chroot "$root" Xvfb :42 -screen 0 800x600x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
started+=($!)
sleep 3
chroot "$root" env DISPLAY=:42 HOME=/root openbox > "$out/openbox.log" 2>&1 &
started+=($!)
sleep 2
as_player "exec qorlu" > "$out/game.log" 2>&1 &
game=$!
started+=("$game")
sleep 15
# The load screen's button, then the new-player dialog's name and OK.
in_root 'export DISPLAY=:42; W=$(xdotool search --name Qorlu | head -1); xdotool windowactivate --sync $W; sleep 8
         xwd -root -silent > /tmp/load.xwd
         xdotool mousemove 400 498 click 1; sleep 4
         xdotool type --delay 80 Ann; xdotool mousemove 475 452 click 1; sleep 4
         xwd -root -silent > /tmp/menu.xwd
         xdotool key --window $W alt+F4'
for _ in $(seq 30); do kill -0 "$game" 2>/dev/null || break; sleep 1; done
status=0
wait "$game" || status=$?
started=("${started[@]/$game}")
convert "$root/tmp/load.xwd" "$out/installed-load-screen.png"
convert "$root/tmp/menu.xwd" "$out/installed-main-menu.png"
echo "== the game's output"
cat "$out/game.log"
in_root "ls -la /home/player/.config/Qorlu /home/player/.local/share/Qorlu /home/player/.cache/Qorlu"

failed=0
[ "$status" -eq 0 ] || { echo "FAIL: the game ended with status $status" >&2; failed=1; }
! grep -qi 'chipmunk\|cpSpace' "$out/game.log" || { echo "FAIL: the physics library printed its banner" >&2; failed=1; }
[ ! -e "$root/tmp/qorlu-$player_uid" ] || { echo "FAIL: the lock folder /tmp/qorlu-$player_uid stayed" >&2; failed=1; }
[ -d "$root/home/player/.cache/Qorlu" ] || { echo "FAIL: no sound cache in ~/.cache/Qorlu" >&2; failed=1; }
[ ! -e "$root/home/player/.local/share/Qorlu/cached" ] || { echo "FAIL: a sound cache among the player's files" >&2; failed=1; }
echo "screenshots: $out/installed-load-screen.png $out/installed-main-menu.png"
[ "$failed" -eq 0 ] && echo "smoke test passed: the game ended with status 0"
exit "$failed"
