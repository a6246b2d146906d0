// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/spell_tip.h"

#include "framework/widgets/button_widget.h"
#include "game/field/board_services.h"
#include "game/gamedata/book.h"
#include "game/spells/bonus_slot.h"
#include "game/spells/spell_kinds.h"
#include "game/spells/spell_panel.h"

namespace Qorlu {

namespace {
// Side, in px, of a pocket's square hit area, measured from its icon position.
constexpr int kSlotIcon = 40;
}  // namespace

// A spell is matched to its book page through its icon path. A spell with no icon, or no page
// showing that icon, gives null.
const BookEntry* FindSpellPage(const Book& book, const std::string& spell) {
    const std::string icon = SpellIcon(spell);
    if (icon.empty()) return nullptr;
    for (const BookEntry& entry : book.spells)
        if (entry.icon == icon) return &entry;
    return nullptr;
}

void SpellTip::Update(const SpellPanel& panel, const std::vector<std::unique_ptr<BonusSlot>>& slots, int mouseX,
                      int mouseY) {
    std::string key;
    Rect area;
    std::string underSpell;
    bool underPocket = false;
    // Panel buttons are checked before pockets, and the first hit stops both searches, so a button
    // over a pocket wins.
    for (int i = 0; i < panel.Count() && key.empty(); ++i) {
        const ButtonWidget& button = panel.Button(i);
        const Rect r(button.x, button.y, button.width, button.height);
        if (button.visible && r.Contains(mouseX, mouseY)) {
            underSpell = panel.SpellAt(i);
            // The key names both the spot and its spell, e.g. panel:freeze, so a different spell
            // in the same button counts as a new spot.
            key = "panel:" + underSpell;
            area = r;
        }
    }
    for (const auto& slot : slots) {
        if (!key.empty()) break;
        const FieldPoint at = slot->IconPosition();
        const Rect r(int(at.x), int(at.y), kSlotIcon, kSlotIcon);
        if (!r.Contains(mouseX, mouseY)) continue;
        underPocket = true;
        underSpell = slot->HoldsSpell() ? slot->Spell() : std::string();
        // Pocket 2 holding slowmo gives pocket:2:slowmo, and an empty pocket 2 gives pocket:2:.
        // The key stays empty when nothing is under the mouse.
        key = "pocket:" + std::to_string(slot->Index()) + ":" + underSpell;
        area = r;
    }
    tooltip.Update(key, area);
    // What the note tells of changes only when the tooltip takes a new spot.
    if (tooltip.Key() == key && !key.empty()) {
        spell = underSpell;
        pocket = underPocket;
    } else if (tooltip.Key().empty()) {
        // While the tooltip still holds an older key, spell and pocket keep their values, so a
        // fading note keeps its words. They clear only once the tooltip holds no key.
        spell.clear();
        pocket = false;
    }
}

TooltipWords SpellTip::Words(const std::string& spell, bool pocket, BoardServices& services) {
    const Book* book = services.GetBook();
    // A missing book or an empty spell skips the page lookup.
    const BookEntry* page = book && !spell.empty() ? FindSpellPage(*book, spell) : nullptr;
    if (pocket) {
        // An empty pocket always gets its own fixed title and text, with or without a book.
        if (spell.empty()) return {services.GetText(kEmptyPocketTitle), services.GetText(kEmptyPocketText)};
        // What the spell does, then how to take it.
        const std::wstring how = services.GetText(kPocketText);
        // Without a page, a pocket still shows the coin text, with an empty title.
        return {page ? page->header : std::wstring(), page ? page->text + L" " + how : how};
    }
    // A panel spell without a page gives empty words, which Draw treats as nothing to show.
    if (!page) return {};
    return {page->header, page->text};
}

void SpellTip::Draw(Graphics* g, BoardServices& services) const {
    if (!tooltip.IsShown()) return;
    const TooltipWords words = Words(spell, pocket, services);
    if (words.title.empty() && words.text.empty()) return;
    TooltipLook look;
    look.frame = services.GetImage(Tooltip::kFrame);
    look.titleFont = services.GetFont(BoardFont::Tips);
    look.textFont = services.GetFont(BoardFont::Dialog);
    tooltip.Draw(*g, look, words);
}

}  // namespace Qorlu
