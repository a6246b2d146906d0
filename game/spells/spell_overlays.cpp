// SPDX-License-Identifier: GPL-3.0-or-later
// The spells drawn over everything of the level: the icons in flight, the
// hammer's swing, the special spell's show, the hint panels and the tooltip.

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/field/board_services.h"
#include "game/spells/level_spells.h"
#include "game/spells/overlay_pictures.h"
#include "game/spells/spell_kinds.h"

namespace Qorlu {

namespace {

// Text ids of the hint panels for the basket, hammer and key modes.
constexpr int kBasketHintText = 73;
constexpr int kHammerHintText = 74;
constexpr int kKeyHintText = 75;

}  // namespace

// Draw order sets the layering: fliers, hammer swings, the special spell's show, the hint panels,
// and the tooltip last, on top.
void LevelSpells::DrawOverlays(Graphics* g) const {
    for (const SlotFlier& flier : slotFliers) {
        const std::string icon = SpellIcon(flier.name);
        // A slot flier's icon is looked up on every draw from its spell's name; an unknown name
        // draws nothing.
        flier.flight.Draw(g, icon.empty() ? nullptr : services.GetImage(icon));
    }
    for (const FlyingSpell& flier : flyingSpells) flier.flight.Draw(g, flier.icon);
    for (const HammerStrike& strike : hammerStrikes) {
        // The frame is the strike's age times the frame rate; past the last frame, or on a missing
        // image, the strike draws nothing.
        const size_t frame = size_t(strike.timer * HammerStrike::kSwingFrameRate);
        if (frame >= hammerDownFrames.size() || !hammerDownFrames[frame]) continue;
        Image* image = hammerDownFrames[frame];
        // The image is drawn with its bottom-left corner at the clicked point.
        g->DrawImage(image, int(strike.x), int(strike.y) - image->GetHeight());
    }
    specialShow.Draw(g, services.GetImage(OverlayPicture::kCollectAll),
                     services.GetImage(OverlayPicture::kSpecialSpellText));

    Image* frame = services.GetImage(OverlayPicture::kHintFrame);
    Font* font = services.GetFont(BoardFont::Dialog);
    const std::pair<const HintPanel*, int> hints[] = {
        {&basketHint, kBasketHintText}, {&hammerHint, kHammerHintText}, {&keyHint, kKeyHintText}};
    for (const auto& [hint, text] : hints)
        if (hint->IsShown()) hint->Draw(g, frame, font, services.GetText(text));
    tip.Draw(g, services);
}

}  // namespace Qorlu
