#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything (game, tools, data pack) and starts the game. Extra
# arguments go to the game. Until the game exists, writes the renderer's
# test card instead and says where it is.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)"

if [ -x build/qorlu ]; then
  cd build
  exec ./qorlu "$@"
fi

./build/qorlu-testcard build/testcard.png
echo "The game is not built yet; the renderer's test card is at $(pwd)/build/testcard.png"
