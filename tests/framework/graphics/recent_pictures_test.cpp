// The kept pictures' bookkeeping: the least recently used go first, a
// find counts as a use, and both the budget of pixels and the count hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/recent_pictures.h"

namespace Qorlu {
namespace {

using Kept = RecentPictures<int, std::hash<int>, std::string>;

std::vector<int> KeptOf(Kept& kept, int upTo) {
    std::vector<int> keys;
    for (int key = 0; key <= upTo; ++key)
        if (kept.Find(key)) keys.push_back(key);
    return keys;
}

TEST(RecentPictures, TheLeastRecentlyUsedGoFirst) {
    Kept kept(1000, 3);
    kept.Keep(1, "one", 10);
    kept.Keep(2, "two", 10);
    kept.Keep(3, "three", 10);
    ASSERT_NE(kept.Find(1), nullptr);  // 2 is now the oldest
    EXPECT_EQ(*kept.Find(1), "one");
    kept.Keep(4, "four", 10);
    EXPECT_EQ(kept.Find(2), nullptr);
    EXPECT_EQ(kept.Count(), 3u);
    EXPECT_EQ(*kept.Find(3), "three");
    EXPECT_EQ(*kept.Find(4), "four");
}

TEST(RecentPictures, TheBudgetOfPixelsLetsAsManyGoAsItTakes) {
    Kept kept(100, 50);
    for (int key = 0; key < 5; ++key) kept.Keep(key, std::to_string(key), 20);
    kept.Keep(9, "big", 70);  // 100 held: 0 to 3 must go for 70 more
    EXPECT_EQ(KeptOf(kept, 9), (std::vector<int>{4, 9}));
    kept.Keep(10, "too big for anything else", 150);
    EXPECT_EQ(KeptOf(kept, 10), (std::vector<int>{10}));
    kept.Keep(11, "small", 5);  // the oversized one goes, being over the budget with it
    EXPECT_EQ(KeptOf(kept, 11), (std::vector<int>{11}));
}

TEST(RecentPictures, KeepingAKeyAgainReplacesItsPicture) {
    Kept kept(100, 10);
    kept.Keep(1, "old", 60);
    kept.Keep(1, "new", 60);  // the old 60 pixels are no longer held
    EXPECT_EQ(kept.Count(), 1u);
    EXPECT_EQ(*kept.Find(1), "new");
    kept.Keep(2, "other", 40);
    EXPECT_EQ(KeptOf(kept, 2), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Qorlu
