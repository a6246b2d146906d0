// SPDX-License-Identifier: GPL-3.0-or-later
// The stage names are what the level's state reports and its readers match
// on: two stages under one name would make the lesson jump for them.

#include "game/field/tutorial_stage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Qorlu {
namespace {

TEST(TutorialStageTest, EveryStageHasItsOwnNameAndOnlyNoStageIsUnnamed) {
    std::set<std::string> seen;
    for (int i = int(TutorialStage::kNone); i <= int(TutorialStage::kIntroduced); ++i) {
        const std::string name = TutorialStageName(TutorialStage(i));
        EXPECT_EQ(name.empty(), TutorialStage(i) == TutorialStage::kNone) << i;
        EXPECT_TRUE(seen.insert(name).second) << "two stages are called " << name;
    }
}

}  // namespace
}  // namespace Qorlu
