// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boss_host_adapter.h"

#include "framework/pak/pak.h"
#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/effect_particles.h"
#include "game/field/tube.h"
#include "game/hazards/hazards.h"

namespace Qorlu {

// Image lookups go straight to the board services, so any caching, and what a path with no picture
// returns, is decided there.
Image* BossHostAdapter::GetImage(const std::string& path) { return services.GetImage(path); }
Image* BossHostAdapter::GetGrayImage(const std::string& path) { return services.GetGrayImage(path); }
// Tests whether a file exists at the path with one of six extensions appended, in the listed
// order, and stops at the first match. The path must therefore come without an extension: "a.png"
// would be tried as "a.png.tga", "a.png.jpg" and so on. Nothing is loaded or decoded.
bool BossHostAdapter::HasPicture(const std::string& path) {
    // The picture formats the image loader looks for, in its order.
    for (const char* extension : {".tga", ".jpg", ".png", ".gif", ".j2k", ".jp2"})
        if (FileExists(path + extension)) return true;
    return false;
}
const EffectFrames& BossHostAdapter::EffectFrames() { return services.Frames(); }
Font* BossHostAdapter::SmallFont() { return services.GetFont(BoardFont::SimpleSmall); }
std::wstring BossHostAdapter::GetText(int id) { return services.GetText(id); }
void BossHostAdapter::PlaySound(int id) { services.PlaySound(id); }
void BossHostAdapter::PlaySoundByName(const std::string& path) { services.PlaySoundByName(path); }
void BossHostAdapter::PlayMusic(const std::string& path) { services.PlayMusic(path); }

// Size, the lagoon flag and the shake offsets are read from the board on every call, so a boss
// always sees the current frame's shake.
BoardSize BossHostAdapter::Size() { return board.Size(); }
bool BossHostAdapter::IsLagoonLevel() { return board.Level().IsLagoon(); }
float BossHostAdapter::ShakeX() { return board.Shake().X(); }
float BossHostAdapter::ShakeY() { return board.Shake().Y(); }
// BallsLeft is the field's running boss count, while BallsTotal is the fixed number from the
// level's boss settings.
int BossHostAdapter::BallsLeft() { return board.GetField().BossBallsLeft(); }
int BossHostAdapter::BallsTotal() { return board.Level().state.settings.boss.ballsTotal; }

int BossHostAdapter::BallCount() { return int(board.GetField().Balls().size()); }
// index is a position in the field's ball list and must lie in 0..BallCount()-1. The list is read
// with operator[]. Only the kind and position are returned, as a copy, so the boss holds nothing
// of the ball itself.
BossBall BossHostAdapter::BallAt(int index) {
    const Ball& ball = *board.GetField().Balls()[size_t(index)];
    return {ball.kind, ball.x, ball.y};
}
// Takes the same list position that BallAt reads.
void BossHostAdapter::RemoveBall(int index) { board.GetField().DeleteBall(size_t(index)); }

void BossHostAdapter::AddFloatingText(float x, float y, const std::wstring& text) {
    board.GetField().AddFloatingText(x, y, text);
}
void BossHostAdapter::AddEffectWave(const EffectWave& wave) { board.GetField().AddEffectWave(wave); }
// True while any effect wave or any floating text is still on the field. For example, one floating
// text left with no waves gives true.
bool BossHostAdapter::EffectsPlaying() {
    const Field& field = board.GetField();
    return field.HasEffectWaves() || !field.FloatingTexts().empty();
}
// The new particle system is handed to the boss as its own.
std::unique_ptr<ParticleSystem> BossHostAdapter::NewParticleSystem(const std::string& name, float x, float y) {
    return NewOwnedParticleSystem(name, x, y);
}

void BossHostAdapter::ReleaseBee(float x, float y) { board.Hazards().ReleaseBee(x, y); }
// Adds one ice ball at each drop point the board's size gives.
void BossHostAdapter::DropIceBalls() {
    for (const FieldPoint& p : DropPoints(board.Size())) board.GetField().AddBall(p.x, p.y, BallKind::Ice);
}
void BossHostAdapter::ShakeScreen() { board.Shake().Start(); }
std::vector<std::string> BossHostAdapter::SlotSpells() { return board.Spells().SlotSpellNames(); }
// Starts a "key" flier with the "fly_fog" effect from (x, y), going from sourceSlot to
// destinationSlot.
void BossHostAdapter::MoveKey(float x, float y, int sourceSlot, int destinationSlot) {
    board.Spells().StartSlotFlier(x, y, sourceSlot, "key", "fly_fog", true, destinationSlot);
}

void BossHostAdapter::ShowDialog(const std::string& file) { dialogs.ShowDialog(file); }
// Winning only starts the win banner, while losing goes through the level outcome.
void BossHostAdapter::WinLevel() { board.Banners().win.Start(); }
void BossHostAdapter::LoseLevel() { board.Outcome().Lose(); }

}  // namespace Qorlu
