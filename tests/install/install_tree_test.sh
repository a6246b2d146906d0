#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build folder into a scratch prefix and checks what a desktop
# expects of it: the game, its data pack, a valid desktop entry and AppStream
# file, the icons at every hicolor size and the manual page; then moves the
# prefix elsewhere and starts the installed game from another folder, which
# must find its data pack and keep its files in the XDG folders.
# usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" > /dev/null
prefix=$scratch/prefix
id=org.qorlu.Qorlu
for f in games/qorlu share/games/qorlu/main.pak share/games/qorlu/data/gameSettings.xml \
         share/games/qorlu/data/levels/level_1.xml share/games/qorlu/fonts/dialogsFont.txt \
         share/games/qorlu/music/menu_theme.ogg \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/qorlu.6.gz; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
# The game proves a player's level with the simulator, found by the same
# relative way as its data.
[ -x "$prefix/lib/games/qorlu/qorlu-sim" ] || fail "the simulator is not installed in lib/games/qorlu"
[ -s "$prefix/share/games/qorlu/data/lang/de/gametexts.txt" ] || fail "the German texts are not installed"
[ "$(ls "$prefix/games")" = qorlu ] || fail "games/ holds more than the game: $(ls "$prefix/games" | tr '\n' ' ')"
[ ! -e "$prefix/bin" ] || fail "bin/ is installed besides games/: $(ls "$prefix/bin" | tr '\n' ' ')"
for n in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${n}x${n}" ] || fail "no ${n}x${n} PNG icon"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
# Each language's name, comment and keywords, merged from the catalogues.
for key in 'Name[de]' 'Comment[fr]' 'Keywords[ru]' 'GenericName[pt_BR]'; do
  grep -qF "$key=" "$prefix/share/applications/$id.desktop" || fail "the desktop entry has no $key"
done
grep -q 'xml:lang="pl"' "$prefix/share/metainfo/$id.metainfo.xml" || fail "the AppStream file has no Polish texts"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "the AppStream file does not validate"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream file names no project licence"
zcat "$prefix/share/man/man6/qorlu.6.gz" | grep -q '^\.TH QORLU 6' || fail "the manual page is not in section 6"

# Installed, moved, started from another folder: no build or source tree
# to fall back on.
mv "$prefix" "$scratch/moved"
mkdir -p "$scratch/home"
mkdir -m 700 "$scratch/run"  # a runtime folder others can reach is not used for the instance lock
status=0
(cd / && env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 10 "$scratch/moved/games/qorlu") > "$scratch/game.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$scratch/game.log" >&2; fail "the installed game ended with status $status before it was stopped"; }
if grep -q 'did not load\|Cannot\|No screen' "$scratch/game.log"; then
  cat "$scratch/game.log" >&2
  fail "the installed game misses its data pack"
fi
[ -f "$scratch/home/.config/Qorlu/settings.ini" ] || fail "no settings in ~/.config/Qorlu"
[ -d "$scratch/home/.local/share/Qorlu" ] || fail "no player folder in ~/.local/share/Qorlu"
echo "installed tree complete; the installed game runs from $scratch/moved"
