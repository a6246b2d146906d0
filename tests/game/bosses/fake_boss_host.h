// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level for a boss to stand in: balls placed by the test, and a record of
// everything the boss asked for.

#include <map>
#include <string>
#include <vector>

#include "game/bosses/base_boss.h"
#include "game/bosses/boss_host.h"
#include "game/particles/effect_wave.h"
#include "game/particles/particle_system.h"

namespace Qorlu {

// Answers the boss's queries from plain fields the test sets, and turns every request into an
// entry in a vector or a counter that the test reads afterwards. Nothing is drawn or played.
struct FakeBossHost : BossHost {
    // Big is the default, which gives the walking boss's line of 478.
    BoardSize size = BoardSize::Big;
    bool lagoon = false;
    std::vector<BossBall> balls;
    int ballsLeft = 10, ballsTotal = 10;
    // SlotSpells returns a copy of these eight names, so a test replaces the whole vector to
    // change slots.
    std::vector<std::string> slots = std::vector<std::string>(8, "empty");

    std::vector<std::wstring> texts;
    std::vector<std::string> sounds;
    std::vector<int> soundIds;
    std::vector<std::string> music;
    int effectWaves = 0;
    bool effectsPlaying = false;
    int bees = 0, iceDrops = 0, shakes = 0, wins = 0, losses = 0;
    std::vector<std::string> dialogs;
    struct KeyMove {
        int source, destination;
    };
    std::vector<KeyMove> keyMoves;

    // Images, pictures, fonts and particle systems are all absent, so the boss gets null pointers
    // or false.
    Image* GetImage(const std::string&) override { return nullptr; }
    Image* GetGrayImage(const std::string&) override { return nullptr; }
    bool HasPicture(const std::string&) override { return false; }
    const Qorlu::EffectFrames& EffectFrames() override { return frames; }
    Font* SmallFont() override { return nullptr; }
    // Text id n comes back as "text n", which lets tests compare text ids as strings.
    std::wstring GetText(int id) override { return L"text " + std::to_wstring(id); }
    void PlaySound(int id) override { soundIds.push_back(id); }
    void PlaySoundByName(const std::string& path) override { sounds.push_back(path); }
    void PlayMusic(const std::string& path) override { music.push_back(path); }

    BoardSize Size() override { return size; }
    bool IsLagoonLevel() override { return lagoon; }
    float ShakeX() override { return 0; }
    float ShakeY() override { return 0; }
    int BallsLeft() override { return ballsLeft; }
    int BallsTotal() override { return ballsTotal; }

    // The balls vector is the field. RemoveBall erases by index, which shifts the indices of the
    // later balls down by one.
    int BallCount() override { return int(balls.size()); }
    BossBall BallAt(int index) override { return balls[size_t(index)]; }
    void RemoveBall(int index) override { balls.erase(balls.begin() + index); }

    void AddFloatingText(float, float, const std::wstring& text) override { texts.push_back(text); }
    void AddEffectWave(const EffectWave&) override { ++effectWaves; }
    // Playing effects keep a boss level from being lost, as the base tests check.
    bool EffectsPlaying() override { return effectsPlaying; }
    std::unique_ptr<ParticleSystem> NewParticleSystem(const std::string&, float, float) override { return nullptr; }

    void ReleaseBee(float, float) override { ++bees; }
    void DropIceBalls() override { ++iceDrops; }
    void ShakeScreen() override { ++shakes; }
    std::vector<std::string> SlotSpells() override { return slots; }
    void MoveKey(float, float, int source, int destination) override { keyMoves.push_back({source, destination}); }

    void ShowDialog(const std::string& file) override { dialogs.push_back(file); }
    void WinLevel() override { ++wins; }
    void LoseLevel() override { ++losses; }

    // This searches only the sounds played by name. Sounds played by id are in soundIds.
    bool Heard(const std::string& path) const {
        for (const std::string& s : sounds)
            if (s == path) return true;
        return false;
    }

    // These are default-built frames handed out by reference, and they live as long as the host.
    Qorlu::EffectFrames frames;
};

// n updates of a boss in play.
inline void Ticks(CBaseBoss& boss, int n) {
    // Each update is one tick, the unit the tests count time in.
    for (int i = 0; i < n; ++i) boss.Update(true);
}

}  // namespace Qorlu
