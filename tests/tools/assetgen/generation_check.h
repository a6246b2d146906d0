// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the pack tests: scratch folders and the check that a family
// writes the same bytes when generated a second time.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/pak/pak.h"
#include "tools/assetgen/asset_context.h"

namespace Qorlu {

inline std::string MakeTempFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Runs `generate` into a fresh folder and expects the very files `first`
// wrote into `firstFolder`, byte for byte.
template <typename Generate>
void ExpectSameBytesOnSecondGeneration(const AssetContext& first, const std::string& firstFolder, uint64_t seed,
                                       Generate&& generate) {
    const std::string again = MakeTempFolder("qorlu-pack-again-");
    ASSERT_FALSE(again.empty());
    const AssetContext second(again, seed);
    generate(second);
    ASSERT_EQ(second.Written(), first.Written());
    for (const std::string& path : first.Written()) {
        std::vector<uint8_t> bytes, repeat;
        ASSERT_TRUE(ReadWholeFile(firstFolder + "/" + path, bytes)) << path;
        ASSERT_TRUE(ReadWholeFile(again + "/" + path, repeat)) << path;
        EXPECT_TRUE(bytes == repeat) << path;
    }
    std::filesystem::remove_all(again);
}

}  // namespace Qorlu
