// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/workshop_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace Qorlu {
namespace {

// Every line of the game's text file that starts with a digit gives an id, and stoi stops at the
// first non-digit. Each refusal other than None must map to an id in that file, no two refusals
// may share one, and None maps to 0. The four workshop text ids must exist in the file too.
TEST(WorkshopTexts, EveryRefusalHasATextOfItsOwnInTheGamesTexts) {
    std::ifstream in(std::string(QORLU_SOURCE_DIR) + "/content/data/gametexts.txt");
    std::set<int> ids;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') ids.insert(std::stoi(line));
    ASSERT_FALSE(ids.empty());

    std::set<int> used;
    for (LevelSetRefusal refusal :
         {LevelSetRefusal::NotALevelSet, LevelSetRefusal::NewerVersion, LevelSetRefusal::Damaged,
          LevelSetRefusal::FaultyLevel, LevelSetRefusal::TooLarge}) {
        const int id = RefusalTextId(refusal);
        EXPECT_TRUE(ids.contains(id)) << id;
        EXPECT_TRUE(used.insert(id).second) << id << " says two things";
    }
    EXPECT_EQ(RefusalTextId(LevelSetRefusal::None), 0);
    for (int id : {kTextLevelExists, kTextLevelProven, kTextLevelUnproven, kTextLevelPlaysLike})
        EXPECT_TRUE(ids.contains(id)) << id;
}

}  // namespace
}  // namespace Qorlu
