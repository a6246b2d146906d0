// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board as the hazards see it: each call goes to the board's own
// public operations or to its services.

#include "game/hazards/hazard_host.h"

namespace Qorlu {

class BoardServices;
class CGameBoard;

// Implements HazardHost by passing each call to the referenced board or its services; it holds
// only these two references and no state of its own, so both must outlive it.
class HazardHostAdapter : public HazardHost {
public:
    HazardHostAdapter(CGameBoard& board, BoardServices& services) : board(board), services(services) {}

    // Hands out the board's own container by reference: the balls stay owned by their unique_ptrs
    // there, and a hazard holding a Ball& must not keep it after the board drops that ball.
    const std::vector<std::unique_ptr<Ball>>& Balls() const override;
    bool IsBossLevel() const override;
    bool InPlay() const override;
    bool WinBannerShowing() const override;
    float GameSpeed() const override;

    // These four take a ball a hazard already has hold of and let the board decide where it goes
    // next.
    void GrabBall(Ball& ball) override;
    void SendToBasket(Ball& ball) override;
    void BurstBall(Ball& ball) override;
    void LoseCarriedBall(Ball& ball) override;

    void AwardPoints(int points, float x, float y) override;
    void ClearBeeHint() override;
    void FreezeBricksAround(float x, float y) override;
    std::vector<std::string> SlotSpells() const override;
    std::vector<SlotFlierSeen> SlotFliers() const override;
    void StartSlotFlier(float x, float y, int slot, const std::string& spell) override;

    ParticleSystemRef StartParticles(const std::string& name, float x, float y) override;
    const EffectFrames& Frames() override;
    FrameList GetFrames(const std::string& pattern, int first, int last) override;
    void PlaySound(int id) override;
    void PlaySoundByName(const std::string& path) override;
    SoundInstance* NewBeeSound() override;
    void ShowBeeCursor(bool overBee) override;
    int MouseX() const override;
    int MouseY() const override;

private:
    // References only: nothing is copied or owned.
    CGameBoard& board;
    BoardServices& services;
};

}  // namespace Qorlu
