// SPDX-License-Identifier: GPL-3.0-or-later
// The kept pictures' bookkeeping: the least recently used go first, a
// find counts as a use, and both the budget of pixels and the count hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <utility>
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

// Keys that share a few hashes, kept, found and let go at random, against
// a plain list that does the same: with every key probing through the
// others', a slot left badly behind by a key let go hides a kept one.
TEST(RecentPictures, CrowdedHashesKeepTrackOfEveryKey) {
    struct FewHashes {
        size_t operator()(int key) const { return size_t(key % 3) * 7; }
    };
    RecentPictures<int, FewHashes, int> kept(60, 12);
    std::list<std::pair<int, int64_t>> model;  // key and pixels, the most recent first
    int64_t held = 0;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    for (int step = 0; step < 20000; ++step) {
        const int key = int(next() % 40);
        auto inModel = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        if (next() % 3 == 0) {
            const int64_t pixels = int64_t(next() % 9);
            if (inModel != model.end()) {
                held -= inModel->second;
                model.erase(inModel);
            }
            while (!model.empty() && (model.size() >= 12 || held + pixels > 60)) {
                held -= model.back().second;
                model.pop_back();
            }
            model.push_front({key, pixels});
            held += pixels;
            ASSERT_EQ(kept.Keep(key, key * 10, pixels), key * 10);
        } else {
            const int* found = kept.Find(key);
            ASSERT_EQ(found != nullptr, inModel != model.end()) << "key " << key << " at step " << step;
            if (!found) continue;
            EXPECT_EQ(*found, key * 10);
            model.splice(model.begin(), model, inModel);
        }
        ASSERT_EQ(kept.Count(), model.size());
    }
}

}  // namespace
}  // namespace Qorlu
