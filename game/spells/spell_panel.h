// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row of spell buttons under the play field. A button is free while it
// is hidden; a spell arriving in it fades the button in, and only a fully
// opaque button can be cast.

#include <memory>
#include <string>
#include <vector>

#include "game/spells/spell_fliers.h"

namespace Qorlu {

class BoardServices;
class ButtonWidget;

class SpellPanel {
public:
    static constexpr float kFadeInStep = 8.5f;  // opacity per update: 0.3 s to full

    SpellPanel();
    ~SpellPanel();
    SpellPanel(const SpellPanel&) = delete;
    SpellPanel& operator=(const SpellPanel&) = delete;

    void Add(std::unique_ptr<ButtonWidget> button);
    // Hands the buttons back, for their removal from the widget tree.
    std::vector<std::unique_ptr<ButtonWidget>> TakeButtons();

    // The lowest hidden button no flier is heading for; -1 when none.
    int FindFree(const std::vector<FlyingSpell>& fliers) const;
    // Shows the spell in button i, starting its fade-in. "empty" does
    // nothing; a name without an icon still labels the button.
    void Put(const std::string& name, int i, BoardServices& services);
    // Visible, enabled and fully faded in.
    bool IsReady(int i) const;
    // Hides button i and returns its spell.
    std::string Spend(int i);
    // One update of the fade-in of every shown button.
    void FadeIn();
    // The spell of button i, empty while it is free.
    std::string SpellAt(int i) const;

    int Count() const { return int(buttons.size()); }
    ButtonWidget& Button(int i) { return *buttons[size_t(i)]; }
    const ButtonWidget& Button(int i) const { return *buttons[size_t(i)]; }

private:
    bool Has(int i) const { return i >= 0 && i < Count(); }

    std::vector<std::unique_ptr<ButtonWidget>> buttons;
};

}  // namespace Qorlu
