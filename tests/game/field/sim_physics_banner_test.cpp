// SPDX-License-Identifier: GPL-3.0-or-later
// A physics library built with its debug checks, as Debian builds Chipmunk,
// greets the first space of a process on standard output: a level started
// from a terminal must print nothing of it, there or in a log.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

class PhysicsBannerTest : public SimSession {};

TEST_F(PhysicsBannerTest, ALevelStartedPrintsNothingOfThePhysicsLibrary) {
    ASSERT_EQ(Run("level", "", "--level data/levels/level_1.xml --seconds 2 --draw-every 0"), 0) << Output("level");
    const std::string output = Output("level");
    for (const char* word : {"Chipmunk", "cpSpace", "NDEBUG"})
        EXPECT_EQ(output.find(word), std::string::npos) << word << " in the output:\n" << output;
}

}  // namespace
