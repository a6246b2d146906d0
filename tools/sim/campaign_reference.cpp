// SPDX-License-Identifier: GPL-3.0-or-later
#include "campaign_reference.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

const std::vector<CampaignReference>& CampaignReferences() {
    // scripts/campaign-reference.sh wrote these rows.
    static const std::vector<CampaignReference> references = {
        // REFERENCE ROWS
    };
    return references;
}

float ProofDistance(const ProofProfile& a, const ProofProfile& b) {
    float distance = 0;
    for (int skill = 0; skill < 3; ++skill) {
        distance += std::fabs(a.won[skill] - b.won[skill]);
        // A run that ended at once still took a moment.
        const float ratio = std::max(a.seconds[skill], 1.0f) / std::max(b.seconds[skill], 1.0f);
        distance += std::fabs(std::log2(ratio));
    }
    return distance;
}

int ClosestCampaignLevel(const ProofProfile& profile) {
    int closest = 0;
    float best = 0;
    for (const CampaignReference& reference : CampaignReferences()) {
        const float distance = ProofDistance(profile, reference.profile);
        if (closest == 0 || distance < best) {
            closest = reference.level;
            best = distance;
        }
    }
    return closest;
}

}  // namespace Qorlu
