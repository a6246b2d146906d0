// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/check.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

int Refuses(int index) {
    // QORLU_CHECK yields whether the condition held and lets execution go on, so the caller picks
    // the refusal value itself.
    if (!QORLU_CHECK(index >= 0, "The index is not negative.")) return -1;
    return index;
}

TEST(CheckTest, AKeptPromisePassesSilently) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Refuses(3), 3);
    // A check that holds prints nothing at all to stderr.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CheckTest, ABrokenPromiseIsRefusedAndSaidWithItsPlace) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Refuses(-2), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    // The message must name the enclosing function, the source file with a line, and the given
    // text.
    EXPECT_NE(said.find("Check failed in Refuses"), std::string::npos) << said;
    EXPECT_NE(said.find("check_test.cpp:"), std::string::npos) << said;
    EXPECT_NE(said.find("The index is not negative."), std::string::npos) << said;
}

}  // namespace
}  // namespace Qorlu
