// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board as its boss sees it: every call goes to the board's own
// public operations or to its services.

#include "game/bosses/boss_host.h"

namespace Qorlu {

// Forward declarations are enough because the adapter keeps only references.
class BoardServices;
class CGameBoard;
class CLevelDialogs;

// Holds plain references, so the board, its services and its dialogs must outlive it. The board
// builds it while its own constructor runs, after the dialogs exist, and hands it to CreateBoss.
class BossHostAdapter : public BossHost {
public:
    BossHostAdapter(CGameBoard& board, BoardServices& services, CLevelDialogs& dialogs)
        : board(board), services(services), dialogs(dialogs) {}

    // Pictures, fonts, texts and sounds, all taken from the board services.
    Image* GetImage(const std::string& path) override;
    Image* GetGrayImage(const std::string& path) override;
    bool HasPicture(const std::string& path) override;
    const Qorlu::EffectFrames& EffectFrames() override;
    Font* SmallFont() override;
    std::wstring GetText(int id) override;
    void PlaySound(int id) override;
    void PlaySoundByName(const std::string& path) override;
    void PlayMusic(const std::string& path) override;

    // Read from the board and its level settings at each call.
    BoardSize Size() override;
    bool IsLagoonLevel() override;
    float ShakeX() override;
    float ShakeY() override;
    int BallsLeft() override;
    int BallsTotal() override;

    // Index-based access to the field's balls, valid only between calls that change the list.
    int BallCount() override;
    BossBall BallAt(int index) override;
    void RemoveBall(int index) override;

    void AddFloatingText(float x, float y, const std::wstring& text) override;
    void AddEffectWave(const EffectWave& wave) override;
    bool EffectsPlaying() override;
    std::unique_ptr<ParticleSystem> NewParticleSystem(const std::string& name, float x, float y) override;

    // Actions that change the board, its hazards or its spell slots.
    void ReleaseBee(float x, float y) override;
    void DropIceBalls() override;
    void ShakeScreen() override;
    std::vector<std::string> SlotSpells() override;
    void MoveKey(float x, float y, int sourceSlot, int destinationSlot) override;

    // Dialogs and the level's end.
    void ShowDialog(const std::string& file) override;
    void WinLevel() override;
    void LoseLevel() override;

private:
    // Non-owning references, set once at construction.
    CGameBoard& board;
    BoardServices& services;
    CLevelDialogs& dialogs;
};

}  // namespace Qorlu
