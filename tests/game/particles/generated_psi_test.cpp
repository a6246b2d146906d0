// SPDX-License-Identifier: GPL-3.0-or-later
// Every ".psi" file of the generated data pack in the build folder loads and
// makes a working effect: it emits, its particles stay on screen sizes and
// colours, and a burst ends by itself.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/particles/particle_manager.h"
#include "game/particles/particle_random.h"
#include "game/particles/psi_file.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

fs::path DataPack() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

TEST(GeneratedParticleSystems, EveryFileLoadsAndBehaves) {
    // The pack's folders can exist before it is painted: its archive marks
    // a finished one.
    if (!fs::exists(DataPack() / "main.pak"))
        GTEST_SKIP() << "no data pack in " << DataPack() << " (build assetgen_data)";
    const fs::path root = DataPack() / "particles";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".psi") continue;
        ++files;
        const std::string name = entry.path().string();
        ParticleSystemFile file;
        ASSERT_TRUE(LoadPsiFile(name, file)) << name;
        const ParticleSystemInfo& i = file.info;
        EXPECT_TRUE(i.lifetime == -1 || (i.lifetime > 0 && i.lifetime <= 3)) << name;
        EXPECT_GT(i.particleLifeMin, 0) << name;
        EXPECT_GE(i.particleLifeMax, i.particleLifeMin) << name;
        EXPECT_GT(i.emission, 0) << name;
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(i.colourStart[c] >= 0 && i.colourStart[c] <= 1) << name;
            EXPECT_TRUE(i.colourEnd[c] >= 0 && i.colourEnd[c] <= 1) << name;
        }

        SeedParticleRandom(1);
        ParticleManager manager;
        ParticleSystem* system = manager.Spawn(name, nullptr, 400, 300);
        int mostAlive = 0;
        for (int step = 0; step < 100; ++step) {
            manager.Update(0.01f);
            if (!manager.IsAlive(system)) break;
            mostAlive = std::max(mostAlive, system->LiveCount());
            for (int p = 0; p < system->LiveCount(); ++p) {
                const Particle& particle = system->ParticleAt(p);
                ASSERT_TRUE(std::isfinite(particle.x) && std::isfinite(particle.y)) << name;
                ASSERT_LT(std::fabs(particle.size), 4) << name;
            }
        }
        EXPECT_GE(mostAlive, 5) << name << " should be seen";
        if (i.lifetime > 0) {
            for (int step = 0; step < 1000 && manager.IsAlive(system); ++step) manager.Update(0.01f);
            EXPECT_FALSE(manager.IsAlive(system)) << name << " should end by itself";
        }
    }
    EXPECT_GT(files, 0);
    ClearPsiFileCache();
}

}  // namespace
}  // namespace Qorlu
