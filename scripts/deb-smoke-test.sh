#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs build/qorlu_*.deb (cd build && cpack -G DEB) on a clean Debian 12
# root made with debootstrap, validates the installed desktop entry and
# AppStream file there, starts the installed game under Xvfb with openbox,
# clicks through the load screen and the new-player dialog, and writes
# screenshots of the load screen and the main menu into OUT_DIR to look at.
# Needs root, debootstrap and the network to Debian's mirror.
# usage: scripts/deb-smoke-test.sh ROOT_DIR OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
deb=$(ls build/qorlu_*.deb | head -1)
[ -n "$deb" ] || { echo "no build/qorlu_*.deb: run cpack -G DEB in build/ first" >&2; exit 1; }

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
for fs in proc sys dev dev/pts; do mountpoint -q "$root/$fs" || mount --bind "/$fs" "$root/$fs"; done
cleanup() { for fs in dev/pts dev sys proc; do umount "$root/$fs" 2>/dev/null || true; done; }
trap cleanup EXIT
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive DISPLAY=:42 sh -c "$1"; }

# The package alone first, on the clean root: its own dependencies must do.
in_root "apt-get update -q && apt-get install -y /tmp/$(basename "$deb")"
in_root "apt-get install -y --no-install-recommends xvfb xauth xdotool x11-apps openbox desktop-file-utils appstream"
in_root "desktop-file-validate /usr/share/applications/org.qorlu.Qorlu.desktop"
in_root "appstreamcli validate --no-net /usr/share/metainfo/org.qorlu.Qorlu.metainfo.xml"

in_root "id player > /dev/null 2>&1 || useradd -m player; rm -rf /home/player/.config/Qorlu /home/player/.local/share/Qorlu"
# A screen of the game's own size: the game runs full screen on it, so that
# screen coordinates are the game's.
in_root "(Xvfb :42 -screen 0 800x600x24 -nolisten tcp > /tmp/xvfb.log 2>&1 &); sleep 2; (openbox > /tmp/openbox.log 2>&1 &); sleep 2"
in_root "su player -c 'cd /tmp && DISPLAY=:42 SDL_AUDIODRIVER=dummy /usr/bin/qorlu > /tmp/game.log 2>&1 &'"
sleep 15
# The load screen's button, then the new-player dialog's name and OK.
in_root 'W=$(xdotool search --name Qorlu | head -1); xdotool windowactivate --sync $W; sleep 8; xwd -root -silent > /tmp/load.xwd
         xdotool mousemove 400 498 click 1; sleep 4
         xdotool type --delay 80 Ann; xdotool mousemove 475 452 click 1; sleep 4
         xwd -root -silent > /tmp/menu.xwd'
convert "$root/tmp/load.xwd" "$out/installed-load-screen.png"
convert "$root/tmp/menu.xwd" "$out/installed-main-menu.png"
in_root "ls -la /home/player/.config/Qorlu /home/player/.local/share/Qorlu; cat /tmp/game.log"
in_root 'kill $(pidof qorlu) $(pidof openbox) $(pidof Xvfb) 2>/dev/null || true'
echo "screenshots: $out/installed-load-screen.png $out/installed-main-menu.png"
