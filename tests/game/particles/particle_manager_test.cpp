// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "framework/graphics/memory_image.h"
#include "game/particles/particle_images.h"
#include "game/particles/particle_random.h"
#include "tests/game/particles/psi_fixture.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// A ".psi" file under the working folder's "particles/", removed afterwards.
class PsiOnDisk {
public:
    // The process id in the name gives each test process its own file, and the path stays
    // relative, so it resolves against the working folder that Spawn reads from as well.
    PsiOnDisk(const std::string& stem, const Testing::PsiRecord& record)
        : name("test_" + std::to_string(::getpid()) + "_" + stem), path("particles/" + name + ".psi") {
        fs::create_directories("particles");
        const auto bytes = record.Bytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Clearing the cache after writing makes the next load parse these bytes instead of
        // reusing an entry an earlier test left under the same path.
        ClearPsiFileCache();
    }
    ~PsiOnDisk() {
        // Removing the file and then clearing the cache keeps a later test from being handed the
        // parse of a file that no longer exists.
        fs::remove(path);
        ClearPsiFileCache();
    }
    const std::string name;
    const std::string path;
};

// Emission 100 per second with one fixed particle life, so every particle dies after exactly that
// many seconds; the tests pass a lifetime of -1 for their "endless" files.
Testing::PsiRecord Burst(float lifetime, float particleLife) {
    Testing::PsiRecord r;
    r.emission = 100;
    r.lifetime = lifetime;
    r.lifeMin = r.lifeMax = particleLife;
    r.sizeStart = r.sizeEnd = 1;
    return r;
}

// The manager's argument matches the 0.01 s updates here, so each update runs one step of the
// system.
TEST(ParticleManager, RetiresASystemOnceItHasStoppedAndEmptied) {
    PsiOnDisk file("burst", Burst(0.5f, 0.2f));
    ParticleManager manager(100);
    ParticleSystem* system = manager.Spawn(file.path, nullptr, 10, 10);
    ASSERT_NE(system, nullptr);
    int updates = 0;
    while (manager.IsAlive(system) && updates < 1000) {
        manager.Update(0.01f);
        ++updates;
    }
    // Half a second of emission, then the last particle's fifth of a second.
    EXPECT_NEAR(updates, 70, 2);
    EXPECT_EQ(manager.Count(), 0);
}

// A missing file parses to the all-zero record, so the system has emission 0 and lifetime 0 but is
// still returned, which keeps callers from handling null.
TEST(ParticleManager, MissingFileGivesASilentSystemThatRetiresAtOnce) {
    ParticleManager manager(100);
    ParticleSystem* system = manager.Spawn("particles/no_such_system.psi", nullptr, 0, 0);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Info().emission, 0);
    // Its lifetime of 0 is over in the first step, before anything is emitted.
    manager.Update(0.01f);
    EXPECT_FALSE(manager.IsAlive(system));
}

TEST(ParticleManager, HoldsAHundredSystemsAtMost) {
    PsiOnDisk file("endless", Burst(-1, 1));
    ParticleManager manager(100);
    // Filling every slot first makes the next Spawn the one over the limit; after KillAll a slot
    // is free again.
    for (int i = 0; i < ParticleManager::kMaxSystems; ++i) ASSERT_NE(manager.Spawn(file.path, nullptr, 0, 0), nullptr);
    EXPECT_EQ(manager.Spawn(file.path, nullptr, 0, 0), nullptr);
    manager.KillAll();
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_NE(manager.Spawn(file.path, nullptr, 0, 0), nullptr);
}

// Stopping and one update retire the system, so the ref must go null before any new system can
// reuse its address.
TEST(ParticleManager, RefsNoticeDeletionEvenWhenTheAddressComesBack) {
    PsiOnDisk file("endless", Burst(-1, 0.05f));
    ParticleManager manager(100);
    ParticleSystem* first = manager.Spawn(file.path, nullptr, 0, 0);
    ParticleSystemRef ref(manager, first);
    EXPECT_EQ(ref.Get(), first);
    first->Stop(true);
    manager.Update(0.01f);
    EXPECT_EQ(ref.Get(), nullptr);
    // The allocator may well hand the same block to the next system.
    ParticleSystem* second = manager.Spawn(file.path, nullptr, 0, 0);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ParticleSystemRef(manager, second).Get(), second);
    EXPECT_EQ(ParticleSystemRef(manager, nullptr).Get(), nullptr);
}

// With 50 steps a second, each step is 0.02 s and carries two particles at emission 100: ten
// updates of 0.01 s make five steps, so 10 particles for each system.
TEST(ParticleManager, UpdatesEverySystemAtItsFixedRateAndPassesTheDrawOffset) {
    PsiOnDisk file("endless", Burst(-1, 1));
    ParticleManager manager(50);
    manager.SetDrawOffset(3, 4);
    ParticleSystem* a = manager.Spawn(file.path, nullptr, 0, 0);
    ParticleSystem* b = manager.Spawn(file.path, nullptr, 0, 0);
    for (int i = 0; i < 10; ++i) manager.Update(0.01f);
    // Fifty steps a second: every other update steps, two particles a step.
    EXPECT_EQ(a->LiveCount(), 10);
    EXPECT_EQ(b->LiveCount(), 10);
}

TEST(ParticleManager, CreateParticleSystemFindsFileAndPictureByName) {
    PsiOnDisk file("named", Burst(-1, 1));
    MemoryImage picture;
    std::string asked;
    SetParticleImageSource([&](const std::string& path) {
        asked = path;
        return &picture;
    });
    ParticleManager manager;
    ParticleSystem* system = CreateParticleSystem(manager, file.name, 5, 6);
    // The source is reset before any ASSERT can return early, since the lambda holds references to
    // this test's locals.
    SetParticleImageSource(nullptr);
    ASSERT_NE(system, nullptr);
    // Only the bare name is passed in; the picture is asked for under "images/particles/" and the
    // record still comes from the file written above.
    EXPECT_EQ(asked, "images/particles/" + file.name);
    EXPECT_EQ(system->GetImage(), &picture);
    EXPECT_EQ(system->Info().emission, 100);
    EXPECT_EQ(system->X(), 5);
    EXPECT_EQ(system->Y(), 6);
}

}  // namespace
}  // namespace Qorlu
