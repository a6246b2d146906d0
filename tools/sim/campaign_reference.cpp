// SPDX-License-Identifier: GPL-3.0-or-later
#include "campaign_reference.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

// The table is built once, on the first call, and handed out by reference. It has one row per
// level, 1 to 35 in order: the shares won, then the mean seconds, each for expert, casual and
// novice.
const std::vector<CampaignReference>& CampaignReferences() {
    // scripts/campaign-reference.sh wrote these rows.
    static const std::vector<CampaignReference> references = {
        {1, {{1.000f, 1.000f, 0.667f}, {60.3f, 60.3f, 60.1f}}},
        {2, {{1.000f, 1.000f, 1.000f}, {111.0f, 111.0f, 115.6f}}},
        {3, {{1.000f, 1.000f, 0.333f}, {124.0f, 124.0f, 112.0f}}},
        {4, {{1.000f, 1.000f, 0.333f}, {132.1f, 133.8f, 119.5f}}},
        {5, {{1.000f, 1.000f, 0.333f}, {88.1f, 101.1f, 114.6f}}},
        {6, {{1.000f, 1.000f, 0.333f}, {139.3f, 138.4f, 134.4f}}},
        {7, {{1.000f, 1.000f, 0.000f}, {127.9f, 129.6f, 52.4f}}},
        {8, {{1.000f, 1.000f, 0.333f}, {142.5f, 151.0f, 101.5f}}},
        {9, {{1.000f, 1.000f, 0.667f}, {138.6f, 140.5f, 126.0f}}},
        {10, {{1.000f, 1.000f, 1.000f}, {77.8f, 83.8f, 91.0f}}},
        {11, {{1.000f, 1.000f, 0.000f}, {127.0f, 129.4f, 71.3f}}},
        {12, {{1.000f, 1.000f, 0.000f}, {144.5f, 152.6f, 87.5f}}},
        {13, {{1.000f, 1.000f, 1.000f}, {161.6f, 161.6f, 171.6f}}},
        {14, {{1.000f, 1.000f, 0.000f}, {177.5f, 195.9f, 46.2f}}},
        {15, {{1.000f, 1.000f, 1.000f}, {80.4f, 89.2f, 94.4f}}},
        {16, {{1.000f, 1.000f, 0.333f}, {136.4f, 138.0f, 91.4f}}},
        {17, {{1.000f, 1.000f, 0.000f}, {153.7f, 169.5f, 66.3f}}},
        {18, {{1.000f, 1.000f, 0.667f}, {159.7f, 161.2f, 152.8f}}},
        {19, {{1.000f, 0.667f, 0.000f}, {184.7f, 152.4f, 83.7f}}},
        {20, {{1.000f, 1.000f, 0.667f}, {101.9f, 99.9f, 139.4f}}},
        {21, {{1.000f, 1.000f, 0.333f}, {145.3f, 146.6f, 94.6f}}},
        {22, {{1.000f, 0.667f, 0.000f}, {185.9f, 144.7f, 59.2f}}},
        {23, {{1.000f, 1.000f, 0.000f}, {165.4f, 166.3f, 44.7f}}},
        {24, {{1.000f, 1.000f, 0.000f}, {199.0f, 205.3f, 75.0f}}},
        {25, {{1.000f, 1.000f, 1.000f}, {211.7f, 216.4f, 257.2f}}},
        {26, {{1.000f, 1.000f, 0.000f}, {143.5f, 151.5f, 56.8f}}},
        {27, {{1.000f, 1.000f, 0.000f}, {167.3f, 182.2f, 57.4f}}},
        {28, {{1.000f, 0.000f, 0.000f}, {185.8f, 102.9f, 38.7f}}},
        {29, {{1.000f, 0.667f, 0.000f}, {189.9f, 171.5f, 51.3f}}},
        {30, {{1.000f, 1.000f, 0.333f}, {75.6f, 104.8f, 108.8f}}},
        {31, {{1.000f, 0.667f, 0.000f}, {184.3f, 149.9f, 53.1f}}},
        {32, {{1.000f, 1.000f, 0.000f}, {182.6f, 194.8f, 77.3f}}},
        {33, {{1.000f, 0.667f, 0.000f}, {193.1f, 151.4f, 70.5f}}},
        {34, {{1.000f, 0.333f, 0.000f}, {200.2f, 172.2f, 38.0f}}},
        {35, {{1.000f, 1.000f, 0.667f}, {151.2f, 219.3f, 224.9f}}},
    };
    return references;
}

float ProofDistance(const ProofProfile& a, const ProofProfile& b) {
    // The sum runs over the three skills. Each adds the absolute gap in share won plus the
    // absolute log2 of the time ratio. For example, won 1.0 against 0.667 adds 0.333, and 60 s
    // against 120 s adds |log2 0.5| = 1. Swapping a and b gives the same result.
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
    // Zero stands for no match yet, since levels start at 1. The first reference is always taken;
    // later ones replace it only when strictly closer, so a tie keeps the earlier level. An empty
    // table returns 0.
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
