// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a spell does, told where a player meets it: while the mouse rests on
// a spell button of the panel or on a bonus slot holding a spell, a small
// paper note shows the spell's name and its line from the spell book.

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"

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
    static constexpr int kRestUpdates = 35;  // the mouse rests this long before the note shows
    static constexpr float kFadeStep = 25.0f;
    static constexpr int kGap = 6;           // between the note and what it tells of

    // One update: the spot under (mouseX, mouseY) among the panel's shown
    // buttons and the slots that hold a spell.
    void Update(const SpellPanel& panel, const std::vector<std::unique_ptr<BonusSlot>>& slots, int mouseX,
                int mouseY);
    void Draw(Graphics* g, BoardServices& services) const;

    // The spell told of (or fading out); empty when none.
    const std::string& Spell() const { return spell; }
    float Alpha() const { return alpha; }
    // Where a note of w × h stands for a spot: over it, or under it when
    // there is no room above; always on the screen.
    static Rect NoteRect(const Rect& spot, int w, int h);

private:
    std::string spell;
    Rect spot;
    int rest = 0;
    float alpha = 0;
};

}  // namespace Qorlu
