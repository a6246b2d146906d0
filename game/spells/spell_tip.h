// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a spell does, told where a player meets it: while the mouse rests on
// a spell button of the panel or on a wall pocket, the game's tooltip shows
// the spell's name and its line from the spell book, or for a pocket what a
// coin does there.

#include <memory>
#include <string>
#include <vector>

#include "game/app/tooltip.h"

namespace Qorlu {

struct Book;
struct BookEntry;
class BoardServices;
class BonusSlot;
class Graphics;
class SpellPanel;

// The book's page of a spell: the one that shows the spell's button picture.
const BookEntry* FindSpellPage(const Book& book, const std::string& spell);

class SpellTip {
public:
    static constexpr int kPocketText = 1450;  // what a coin does in a pocket
    static constexpr int kEmptyPocketTitle = 1451;
    static constexpr int kEmptyPocketText = 1452;

    // One update: the spot under (mouseX, mouseY) among the panel's shown
    // buttons and the pockets.
    void Update(const SpellPanel& panel, const std::vector<std::unique_ptr<BonusSlot>>& slots, int mouseX, int mouseY);
    void Draw(Graphics* g, BoardServices& services) const;

    // The spell told of (or fading out from); empty when none, and for an
    // empty pocket.
    const std::string& Spell() const { return spell; }
    bool IsPocket() const { return pocket; }
    float Alpha() const { return tooltip.Alpha(); }
    const Tooltip& Note() const { return tooltip; }
    // What the note says of `spell` on a panel button or, with `pocket`, in
    // a wall pocket (an empty spell: an empty pocket), by the spell book and
    // the game's texts.
    static TooltipWords Words(const std::string& spell, bool pocket, BoardServices& services);

private:
    Tooltip tooltip;
    std::string spell;
    bool pocket = false;
};

}  // namespace Qorlu
