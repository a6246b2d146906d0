// SPDX-License-Identifier: GPL-3.0-or-later
#include "spells/spell_tip.h"

#include <algorithm>

#include "app/data/book.h"
#include "app/dialog_paper.h"
#include "app/paper_note.h"
#include "board/board_services.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/button_widget.h"
#include "spells/bonus_slot.h"
#include "spells/spell_kinds.h"
#include "spells/spell_panel.h"

namespace Qorlu {

namespace {
constexpr const char* kFrame = "images/hud/dialogs/medals_help_frame";
constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kSlotIcon = 40;
// These two offsets are measured from the note's top edge.
constexpr int kTitleBelowTop = 30;  // the title's baseline in the note
constexpr int kTextTop = 34;        // the line under it starts here
}  // namespace

// Matches a spell to its book page through the spell's button icon. A spell without an icon, or
// with an icon no page shows, gets null.
const BookEntry* FindSpellPage(const Book& book, const std::string& spell) {
    const std::string icon = SpellIcon(spell);
    if (icon.empty()) return nullptr;
    for (const BookEntry& entry : book.spells)
        if (entry.icon == icon) return &entry;
    return nullptr;
}

// Centres the note over the spot, clamped to the 800 × 600 screen. A 40-wide spot at x = 780 with
// a 200-wide note gives 780 + 20 − 100 = 700, clamped to 600. The note goes above when it fits
// there, otherwise below, pulled up so its bottom stays on screen.
Rect SpellTip::NoteRect(const Rect& at, int w, int h) {
    const int x = std::clamp(at.x + at.width / 2 - w / 2, 0, std::max(0, kScreenW - w));
    const int above = at.y - kGap - h;
    const int y = above >= 0 ? above : std::min(at.y + at.height + kGap, kScreenH - h);
    return Rect(x, y, w, h);
}

void SpellTip::Update(const SpellPanel& panel, const std::vector<std::unique_ptr<BonusSlot>>& slots, int mouseX,
                      int mouseY) {
    std::string under;
    Rect area;
    // Panel buttons are searched before slots, and the first hit wins. Hidden buttons never count.
    for (int i = 0; i < panel.Count() && under.empty(); ++i) {
        const ButtonWidget& button = panel.Button(i);
        const Rect r(button.x, button.y, button.width, button.height);
        if (button.visible && r.Contains(mouseX, mouseY)) under = panel.SpellAt(i), area = r;
    }
    for (const auto& slot : slots) {
        if (!under.empty()) break;
        if (!slot->HoldsSpell()) continue;
        const FieldPoint at = slot->IconPosition();
        const Rect r(int(at.x), int(at.y), kSlotIcon, kSlotIcon);
        if (r.Contains(mouseX, mouseY)) under = slot->Spell(), area = r;
    }
    // The rest count grows only while the same spell stays under the mouse at the same spot.
    if (!under.empty() && under == spell && area.x == spot.x && area.y == spot.y) {
        if (rest < kRestUpdates) ++rest;
    } else if (!under.empty() && alpha == 0) {
        spell = under;
        spot = area;
        rest = 0;
    } else {
        rest = 0;
    }
    const bool shown = !under.empty() && under == spell && rest >= kRestUpdates;
    // At 25 per update, a note takes 11 updates to go from 0 to 255, because the 11th step is
    // clamped.
    alpha = std::clamp(alpha + (shown ? kFadeStep : -kFadeStep), 0.0f, 255.0f);
    // The spell is kept while the note fades, so Draw can go on showing it; it is cleared only
    // once the note is invisible and the mouse rests on nothing.
    if (alpha == 0 && under.empty()) spell.clear();
}

void SpellTip::Draw(Graphics* g, BoardServices& services) const {
    if (alpha <= 0 || spell.empty()) return;
    const Book* book = services.GetBook();
    const BookEntry* page = book ? FindSpellPage(*book, spell) : nullptr;
    Image* frame = services.GetImage(kFrame);
    // Without the book page or the frame image, nothing is drawn.
    if (!page || !frame) return;
    const Rect at = NoteRect(spot, frame->GetWidth(), frame->GetHeight());
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, int(alpha)));
    g->DrawImage(frame, at.x, at.y);
    g->PopState();
    if (Font* title = services.GetFont(BoardFont::Tips)) {
        // Centres the title across the note's width.
        const float x = float(at.x) + float(at.width - title->StringWidth(page->header)) / 2;
        title->DrawString(g, x, float(at.y + kTitleBelowTop), page->header, InkOnPaper(int(alpha)), g->GetClipRect());
    }
    DrawNote(*g, services.GetFont(BoardFont::Dialog), page->text,
             Rect(at.x, at.y + kTextTop, at.width, at.height - kTextTop), int(alpha));
}

}  // namespace Qorlu
