// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/bonus_slot.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/field/board_services.h"
#include "game/physics/board_geometry.h"
#include "game/physics/phys_body.h"
#include "game/physics/phys_world.h"
#include "game/spells/spell_kinds.h"

namespace Qorlu {

namespace {

// Half an icon's side, the offset from the icon's corner to its centre.
constexpr float kIconHalf = 20.0f;

}  // namespace

BonusSlot::BonusSlot(PhysWorld& world, const SlotPlace& place, double elasticity, double friction,
                     BoardServices& services)
    : world(world), services(services), place(place) {
    // The ledge is a static segment whose points are field-relative, because the body sits at the
    // field origin.
    body = world.NewStaticBody();
    body->SetPosition({kFieldOriginX, kFieldOriginY});
    body->AddSegment(place.ledgeFrom, place.ledgeTo, 0.0, elasticity, friction);
    flashImage = services.GetImage("images/hud/arrows/arrow_over");
}

// The body is removed from the world held by reference, so the world must outlive the slot.
BonusSlot::~BonusSlot() { world.RemoveBody(body); }

void BonusSlot::SetSpell(const std::string& spell) {
    name = spell;
    // An empty spell keeps its name but clears the icon, so nothing is drawn.
    if (IsEmptySpell(spell)) {
        iconPath.clear();
        icon = nullptr;
        return;
    }
    const std::string path = SpellIcon(spell);
    // A spell without an icon path changes the name but keeps the previous icon.
    if (path.empty()) return;
    iconPath = path;
    icon = services.GetImage(path);
}

void BonusSlot::ScheduleSpell(const std::string& spell, float delay) {
    pendingName = spell;
    pendingDelay = delay;
}

bool BonusSlot::Update(float dt) {
    // flashTime stops growing at kFlashIdle.
    if (flashTime < kFlashIdle) flashTime += dt;
    // A pending delay of zero or less means nothing is scheduled, so a spell scheduled with such a
    // delay is never applied.
    if (pendingDelay <= 0) return false;
    pendingDelay -= dt;
    // Returns true only on the update the delay runs out. For example, a delay of 0.5 with dt 0.2
    // becomes 0.3, then 0.1, then -0.1, and applies on the third update.
    if (pendingDelay > 0) return false;
    SetSpell(pendingName);
    return true;
}

int BonusSlot::FlashAlpha(float t) {
    // Fades in over 0.1 s, holds full until 0.2 s, then fades out to 0 at 0.3 s. For example, t =
    // 0.05 gives 127 and t = 0.25 gives 127. Later times go negative, and Draw skips them.
    if (t < 0.1f) return int(255.0f * t / 0.1f);
    if (t <= 0.2f) return 255;
    return int(255.0f - (t - 0.2f) * 255.0f / 0.1f);
}

bool BonusSlot::HoldsSpell() const { return !IsEmptySpell(name); }

FieldPoint BonusSlot::IconPosition() const {
    return {float(kFieldOriginX) + place.icon.x, float(kFieldOriginY) + place.icon.y};
}

FieldPoint BonusSlot::Centre() const {
    const FieldPoint p = IconPosition();
    return {p.x + kIconHalf, p.y + kIconHalf};
}

void BonusSlot::Draw(Graphics* g, float yOffset, float shakeX, float shakeY, int alpha) const {
    const FieldPoint iconAt = IconPosition();
    if (icon) {
        g->PushState();
        // Tinting is turned on only for partial alpha.
        if (alpha != 255) {
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, alpha));
        }
        g->DrawImageF(icon, iconAt.x + shakeX, iconAt.y + yOffset + shakeY);
        g->PopState();
    }
    if (!flashImage || flashTime >= kFlashLength) return;
    const int flashAlpha = FlashAlpha(flashTime);
    if (flashAlpha <= 0) return;
    g->PushState();
    // The flash brightens what lies under it rather than covering it.
    g->SetDrawMode(DRAWMODE_ADDITIVE);
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, flashAlpha));
    const int x = int(float(kFieldOriginX) + place.flash.x + shakeX);
    const int y = int(float(kFieldOriginY) + place.flash.y + yOffset + shakeY);
    const Rect whole(0, 0, flashImage->GetWidth(), flashImage->GetHeight());
    // Slots on the right wall draw the flash mirrored.
    if (place.rightWall)
        g->DrawImageMirror(flashImage, x, y, whole);
    else
        g->DrawImage(flashImage, x, y);
    g->PopState();
}

}  // namespace Qorlu
