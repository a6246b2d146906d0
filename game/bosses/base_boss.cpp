// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/base_boss.h"

#include <cmath>
#include <cstdio>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/transform.h"
#include "framework/util/random.h"
#include "game/app/game_ids.h"
#include "game/app/json_writer.h"
#include "game/bosses/boss_panel.h"
#include "game/particles/effect_wave.h"

namespace Qorlu {

namespace {

// The highest frame number LoadList probes; frames are numbered from 1.
constexpr int kMaxFrames = 150;
// Where a ball is looked at and where it meets the boss, above the base.
constexpr float kWatchLine = 390.0f, kBossLine = 478.0f;
// Replaces LineBase while the boss is shielded, so the ball line is then -30 + 478 = 448 on every
// board size.
constexpr float kShieldedBase = -30.0f;
constexpr const char* kWinMelody = "sounds/interface/win_melody.ogg";
constexpr const char* kDefeatMelody = "sounds/interface/defeat_melody.ogg";

// pattern must take exactly one int conversion. An encoding error, or a result of 512 characters
// or more, gives an empty string rather than a cut-off name.
std::string Format(const std::string& pattern, int a) {
    char text[512];
    const int n = std::snprintf(text, sizeof text, pattern.c_str(), a);
    return n < 0 || size_t(n) >= sizeof text ? std::string() : std::string(text);
}

}  // namespace

// Every base list is loaded here through host, so host must answer picture queries while the boss
// is being made. CreateBoss hands over ownership of host only after construction, through
// KeepHost.
CBaseBoss::CBaseBoss(int number, float speedMult, BossHost& host) : host(host), number(number), speedMult(speedMult) {
    // The lists of the first kind stop at a gap; the end lists skip gaps.
    walkLeft = LoadList("walk_left/boss_0%i_walkleft_%.4i");
    walkRight = LoadList("walk_right/boss_0%i_walkright_%.4i");
    turnLeft = LoadList("turn_left/boss_0%i_turnleft_%.4i");
    turnRight = LoadList("turn_right/boss_0%i_turnright_%.4i");
    hitLeft = LoadList("hit_left/boss_0%i_hitleft_%.4i");
    hitRight = LoadList("hit_right/boss_0%i_hitright_%.4i", false);
    endLeft = LoadList("end_left/boss_0%i_endleft_%.4i", false);
    endRight = LoadList("end_right/boss_0%i_endright_%.4i", false);
}

// For example, number 2 gives "images/boses/boss_02/".
std::string CBaseBoss::Folder() const { return Format("images/boses/boss_0%i/", number); }

FrameList CBaseBoss::LoadList(const std::string& pattern, bool stopAtGap) const {
    // The pattern takes the boss number first; the frame number is left
    // for the list.
    std::string withNumber = pattern;
    // Only the first "%i" is replaced, with the number as plain decimal text. For boss 2,
    // "walk_left/boss_0%i_walkleft_%.4i" becomes "walk_left/boss_02_walkleft_%.4i", and its frame
    // 3 then reads "..._0003".
    const size_t at = withNumber.find("%i");
    if (at != std::string::npos) withNumber.replace(at, 2, std::to_string(number));
    // rfind with position 0 is a prefix test. A pattern already starting with "images/" is used as
    // it stands, without the boss folder.
    const std::string full = pattern.rfind("images/", 0) == 0 ? withNumber : Folder() + withNumber;
    FrameList list;
    for (int i = 1; i <= kMaxFrames; ++i) {
        const std::string name = Format(full, i);
        // HasPicture probes without loading, so the end of a list is found without a failed load.
        if (!host.HasPicture(name)) {
            if (stopAtGap) break;
            continue;
        }
        // A picture that exists but yields no image is skipped without ending the list, even in a
        // list that stops at gaps.
        if (Image* img = host.GetImage(name)) list.push_back(img);
    }
    return list;
}

// The start voice plays once, on the first active tick. The death voice plays once as soon as the
// boss is dead, even while a dialog is open. For boss 3 the names read
// "sounds/boss_voices/boss_03_start" and "..._death".
bool CBaseBoss::Update(bool active) {
    if (active && !startVoicePlayed) {
        startVoicePlayed = true;
        host.PlaySoundByName(Format("sounds/boss_voices/boss_%.2i_start", number));
    }
    if (IsDead() && !deathVoicePlayed) {
        deathVoicePlayed = true;
        host.PlaySoundByName(Format("sounds/boss_voices/boss_%.2i_death", number));
    }
    // The death timer only runs on active ticks, so time spent in a dialog does not count towards
    // WinDelay.
    if (active && IsDead() && DeathTimerRuns()) deathTime += kTick;
    return IsDead();
}

// Both values are set, so the health bar starts full.
void CBaseBoss::SetHP(float value) { hp = maxHp = value; }

// posY is kept as the height Reset returns to.
void CBaseBoss::SetPosY(int value) {
    posY = value;
    y = float(value);
}

// The state, the slow-down and the voice flags keep their values here. CCastingBoss::Reset sets
// its own state afterwards.
void CBaseBoss::Reset() {
    x = kStartX;
    y = float(posY);
    frame = 0;
    hp = maxHp;
    deathTime = 0;
    won = false;
    levelWon = false;
}

// CheckEnd calls this only while won is false, so the melody starts once.
void CBaseBoss::Win() {
    won = true;
    host.PlayMusic(kWinMelody);
}

// Every other state counts as facing right, including the end and stand states. CommonHit returns
// before asking for an end state.
bool CBaseBoss::FacesLeft() const { return anim == kWalkLeft || anim == kTurnLeft || anim == kHitLeft; }

// A step and the turn at the corner happen in the same tick. Every base walk, turn and hit state
// returns true.
bool CBaseBoss::CommonWalk(bool ended, float step) {
    switch (anim) {
        case kWalkLeft:
            if (StepLeft(step)) SetAnim(kTurnLeft);
            return true;
        case kWalkRight:
            if (StepRight(step)) SetAnim(kTurnRight);
            return true;
        default: return WalkOnAfterTurnOrHit(ended);
    }
}

// The turn started at the left corner (kTurnLeft) ends walking right. A hit keeps the facing it
// was taken in: kHitRight goes on walking right.
bool CBaseBoss::WalkOnAfterTurnOrHit(bool ended) {
    switch (anim) {
        case kTurnLeft:
        case kHitRight:
            if (ended) SetAnim(kWalkRight);
            return true;
        case kTurnRight:
        case kHitLeft:
            if (ended) SetAnim(kWalkLeft);
            return true;
        default: return false;
    }
}

bool CBaseBoss::StandAfterEnd(bool ended) {
    if (anim != kEndLeft && anim != kEndRight) return false;
    if (ended) SetAnim(anim == kEndLeft ? kStandLeft : kStandRight);
    return true;
}

// The frame goes back to 0 even when state equals the current one, so the list starts again.
void CBaseBoss::SetAnim(int state) {
    anim = state;
    frame = 0;
}

// The stand states have no base list and return null here.
const FrameList* CBaseBoss::ListFor(int state) const {
    switch (state) {
        case kWalkLeft: return &walkLeft;
        case kWalkRight: return &walkRight;
        case kTurnLeft: return &turnLeft;
        case kTurnRight: return &turnRight;
        case kHitLeft: return &hitLeft;
        case kHitRight: return &hitRight;
        case kEndLeft: return &endLeft;
        case kEndRight: return &endRight;
        default: return nullptr;
    }
}

// At rate 25 a tick adds 0.25, so a 10-frame list ends after 40 ticks. On a wrap the leftover
// fraction is dropped, since the frame goes to 0 and not to frame minus count.
bool CBaseBoss::AdvanceFrame(float rate, bool hold) {
    frame += rate * kTick;
    const FrameList* list = ListFor(anim);
    const float count = list ? float(list->size()) : 0.0f;
    if (frame < count) return false;
    // A list without pictures ends at once, so the boss goes on without art.
    frame = hold && count > 0 ? count - 1 : 0;
    return true;
}

// A frame that is negative or past the end is clamped to the first or last picture. Null, for no
// list or an empty one, makes DrawPicture draw nothing.
Image* CBaseBoss::CurrentFrame() const {
    const FrameList* list = ListFor(anim);
    if (!list || list->empty()) return nullptr;
    const size_t i = frame < 0 ? 0 : size_t(frame);
    return (*list)[i < list->size() ? i : list->size() - 1];
}

// Also returns true when the boss already stands on the corner, so a boss starting past it turns
// at once.
bool CBaseBoss::StepLeft(float step) {
    x -= step;
    if (x > float(leftCorner)) return false;
    x = float(leftCorner);
    return true;
}

bool CBaseBoss::StepRight(float step) {
    x += step;
    if (x < float(rightCorner)) return false;
    x = float(rightCorner);
    return true;
}

// The factor falls 0.003 a tick during the first 10 seconds after RestartSlowTimer, then rises,
// clamped to 0.4 to 1. From 1.0 it reaches 0.4 in 200 ticks (2 s), stays there until 10 s and is
// back at 1 about 2 s later. A timer starting at 100 means no slow-down until the spell restarts
// it.
void CBaseBoss::UpdateSlowDown() {
    slowTimer += kTick;
    const float change = 0.3f * kTick;
    slowFactor += slowTimer < 10.0f ? -change : change;
    if (slowFactor < 0.4f) slowFactor = 0.4f;
    if (slowFactor > 1.0f) slowFactor = 1.0f;
}

void CBaseBoss::CommonHit() {
    // Hits during the end animation are ignored, so a falling boss neither loses more hit points
    // nor restarts its end list.
    if (anim == kEndLeft || anim == kEndRight) return;
    const bool left = FacesLeft();
    hp -= 1;
    // Hit points are floored at 0. The killing hit picks the end list by the facing it was taken
    // in.
    if (hp <= 0) {
        hp = 0;
        SetAnim(left ? kEndLeft : kEndRight);
    } else {
        SetAnim(left ? kHitLeft : kHitRight);
    }
}

// The graphics state is pushed and popped, so the draw mode and tint do not reach later drawing.
// The tint is applied only when alpha is below 255.
void CBaseBoss::DrawPicture(Graphics& g, Image* img, float px, float py, int alpha, bool additive) const {
    if (!img || alpha <= 0) return;
    g.PushState();
    if (additive) g.SetDrawMode(DRAWMODE_ADDITIVE);
    if (alpha < 255) {
        g.SetColorizeImages(true);
        g.SetColor(Color(255, 255, 255, alpha));
    }
    g.DrawImageF(img, px + host.ShakeX(), py + host.ShakeY());
    g.PopState();
}

// The bar is cut from its left edge to the share of hit points left. For example, a 200-pixel bar
// at 10 of 25 hit points shows 80 pixels. A maxHp of 0 or less draws nothing.
void CBaseBoss::DrawHealth(Graphics& g, float px, float py) {
    Image* bar = host.GetImage("images/mainmenu/gui/boss_health");
    if (!bar || maxHp <= 0) return;
    const float share = hp <= 0 ? 0.0f : hp >= maxHp ? 1.0f : hp / maxHp;
    const int width = int(float(bar->GetWidth()) * share);
    if (width <= 0) return;
    g.DrawImage(bar, int(px + 262), int(py + 566), Rect(0, 0, width, bar->GetHeight()));
}

// --- The level's rules --------------------------------------------------------------

float CBaseBoss::LineBase() const {
    // Boss 7 uses -80 on every board size. Otherwise a small board lifts the lines by 40. On a big
    // board the ball line is 478, on a small one 438.
    if (number == 7) return -80;
    return host.Size() == BoardSize::Small ? -40 : 0;
}

float CBaseBoss::BallLineY() const { return (IsShielded() ? kShieldedBase : LineBase()) + kBossLine; }

void CBaseBoss::ResolveBalls() {
    // i advances only past balls left on the field; after a removal the same index is read again.
    for (int i = 0; i < host.BallCount();) {
        const BossBall ball = host.BallAt(i);
        // Every ball below the watch line is shown to the boss, including one resolved in this
        // same pass. The watch line ignores the shield.
        if (ball.y > LineBase() + kWatchLine) SeeBall(ball);
        // The shield is read before Hit, so the text and the sound follow the state the ball met.
        const bool shielded = IsShielded();
        if (ball.y <= BallLineY()) {
            ++i;
            continue;
        }
        const bool health = ball.kind == "health";
        // Whatever falls on the boss hurts it but a health ball: the giant's
        // own ice balls too, so a brick turned in time turns his spell on him.
        if (ContainsX(ball.x) && !health) {
            if (!shielded) {
                // A shielded hit shows no text. A dead boss gets kDeadHitText, a live one a cheer
                // picked by Rand from kFirstHitText on.
                const int text = IsDead() ? kDeadHitText : kFirstHitText + Rand(kLastHitText - kFirstHitText + 1);
                host.AddFloatingText(ball.x, ball.y, host.GetText(text));
            }
            Hit();
            // Boss 3 always plays its own sound, shielded or not.
            if (number == 3)
                host.PlaySoundByName("sounds/bomb_fish");
            else if (shielded)
                host.PlaySoundByName("sounds/bomb_miss");
            else
                host.PlaySound(kSoundBomb);
        } else if (ContainsX(ball.x) && health) {
            Heal();
            host.PlaySoundByName("sounds/bomb_health");
        } else if (health || ball.kind == "bomb") {
            host.PlaySoundByName("sounds/bomb_miss");
        }
        // Every ball past the line leaves a wave and is removed, whichever branch it took.
        host.AddEffectWave(
            EffectWave(ball.x, ball.y, health ? "explosion_health" : "explosion_small", host.EffectFrames()));
        host.RemoveBall(i);
    }
}

bool CBaseBoss::CheckEnd() {
    // Once the level has been won, every later tick stops here at once.
    if (levelWon) return true;
    if (IsDead() && !won) Win();
    // A boss's own end dialog opens before the win delay is checked and holds the tick while it is
    // open.
    if (OpenEndDialog()) return true;
    // With the default delay of 2 seconds, the win comes after about 200 active ticks of death.
    if (IsDead() && deathTime > WinDelay()) {
        levelWon = true;
        host.WinLevel();
        return true;
    }
    // A boss still at 0 hit points is beaten, even while it is not yet
    // counted dead (the flying boss leaving the field): no loss then.
    if (host.BallsLeft() <= 0 && !host.EffectsPlaying() && host.BallCount() == 0 && !IsDead() && hp > 0) {
        host.PlayMusic(kDefeatMelody);
        host.LoseLevel();
        return true;
    }
    return false;
}

// At most ceil(maxHp) + 2 hits are given: 27 for 25 hit points. The result is true even when the
// boss survives them, as a shielded one does.
bool CBaseBoss::DefeatAtOnce() {
    if (hp <= 0) return false;
    // A shielded boss ignores hits; the bound keeps the key from hanging.
    for (int i = 0; hp > 0 && i <= int(std::ceil(maxHp)) + 1; ++i) Hit();
    return true;
}

void CBaseBoss::DrawWithPanel(Graphics& g) {
    Draw(g);
    // The small board lifts the panel by 40. Any other size draws it at 1.
    const float hudY = host.Size() == BoardSize::Small ? -40.0f : 1.0f;
    DrawHealth(g, 40, hudY);
    DrawBallsLeft(g, host);
}

void CBaseBoss::WriteState(JsonWriter& json) const {
    json.Key("boss").BeginObject();
    json.Field("number", number);
    // state is the raw state number, which can also be one of a derived boss's own states.
    json.Field("state", anim);
    json.Field("x", double(x));
    json.Field("y", double(y));
    json.Field("hp", double(hp));
    json.Field("maxHp", double(maxHp));
    json.Field("shielded", IsShielded());
    json.Field("frozen", IsFrozen());
    json.Field("dead", IsDead());
    json.Field("deathTime", double(deathTime));
    json.Field("ballsLeft", host.BallsLeft());
    json.EndObject();
}

}  // namespace Qorlu
