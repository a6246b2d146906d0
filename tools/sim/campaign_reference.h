// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the automatic player does on each campaign level at normal, as a
// proof measures it (level_proof.h): the yardstick a new level's difficulty
// is rated by. Made by scripts/campaign-reference.sh, which runs
// `qorlu-sim --verify-level data/levels/level_N.xml --reference-row` for
// every level; the SimProofRatesCampaignLevel scenario proves a level
// against it again and expects its own row back, so a change to the game
// that moves the results shows there.

#include <vector>

namespace Qorlu {

// Per skill (expert, casual, novice): the share of runs won and the mean
// game time of all runs, won or lost, in seconds.
struct ProofProfile {
    float won[3] = {};
    float seconds[3] = {};
};

struct CampaignReference {
    int level = 0;
    ProofProfile profile;
};

const std::vector<CampaignReference>& CampaignReferences();

// How far apart two profiles are: a whole run's share won weighs as much
// as taking twice or half the time.
float ProofDistance(const ProofProfile& a, const ProofProfile& b);

// The campaign level whose profile is closest; 0 when there is none.
int ClosestCampaignLevel(const ProofProfile& profile);

}  // namespace Qorlu
