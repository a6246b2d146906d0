#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves every campaign level at normal with the automatic player and prints
# the rows of the campaign reference table (tools/sim/campaign_reference.cpp)
# that a proof rates new levels by. Run after a change that moves the
# automatic player's results (the SimVerifyLevel test says when), and paste
# the rows over the old ones. Takes a few minutes on two cores.
#   scripts/campaign-reference.sh [SIM]
set -eu
sim=${1:-build/qorlu-sim}
data=$(dirname "$sim")
for n in $(seq 1 35); do
    # An unproven campaign level still has its row; the status says only that.
    "$sim" --verify-level "$data/data/levels/level_$n.xml" --reference-row | grep '^    {' || true
done
