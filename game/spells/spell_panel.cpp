// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/spell_panel.h"

#include <algorithm>

#include "framework/util/check.h"
#include "framework/util/codepage.h"
#include "framework/widgets/button_widget.h"
#include "game/field/board_services.h"
#include "game/spells/spell_kinds.h"

namespace Qorlu {

SpellPanel::SpellPanel() = default;
SpellPanel::~SpellPanel() = default;

void SpellPanel::Add(std::unique_ptr<ButtonWidget> button) {
    // The label names the spell for the board; the icon alone shows it.
    button->SetColor(ButtonWidget::COLOR_LABEL, Color(0, 0, 0, 0));
    button->SetColor(ButtonWidget::COLOR_LABEL_OVER, Color(0, 0, 0, 0));
    // The panel owns each button until TakeButtons hands them all back.
    buttons.push_back(std::move(button));
}

std::vector<std::unique_ptr<ButtonWidget>> SpellPanel::TakeButtons() { return std::move(buttons); }

// A hidden button is free unless a flier already targets it, so two spells in flight never claim
// the same button. For example, with buttons 0 and 2 hidden and a flier bound for 0, the result is
// 2.
int SpellPanel::FindFree(const std::vector<FlyingSpell>& fliers) const {
    for (int i = 0; i < Count(); ++i) {
        if (buttons[size_t(i)]->visible) continue;
        bool awaited = false;
        for (const FlyingSpell& flier : fliers) awaited = awaited || flier.target == i;
        if (!awaited) return i;
    }
    return -1;
}

void SpellPanel::Put(const std::string& name, int i, BoardServices& services) {
    // An index out of range fails the check and returns. The label keeps the spell's name, which
    // SpellAt later reads back.
    if (!QORLU_CHECK(Has(i), "A spell is put on one of the panel's buttons.") || name == kEmptySpell) return;
    ButtonWidget& button = *buttons[size_t(i)];
    button.label = Utf8ToWide(name);
    const std::string icon = SpellIcon(name);
    button.buttonImage = icon.empty() ? nullptr : services.GetImage(icon);
    button.overImage = icon.empty() ? nullptr : services.GetImage(SpellHoverIcon(name));
    // Opacity restarts at 0, and FadeIn raises it 8.5 per update: 30 updates to reach 255.
    button.opacity = 0;
    button.SetVisible(true);
}

bool SpellPanel::IsReady(int i) const {
    if (!Has(i)) return false;
    const ButtonWidget& button = *buttons[size_t(i)];
    // Full opacity is required, so a spell that has just arrived cannot be cast while it fades in.
    return button.visible && !button.disabled && button.opacity >= 255.0f;
}

std::string SpellPanel::Spend(int i) {
    if (!Has(i)) return {};
    const std::string name = SpellAt(i);
    // The name is read first because SpellAt answers empty for a hidden button; hiding the button
    // frees it for FindFree.
    buttons[size_t(i)]->SetVisible(false);
    return name;
}

// Clamped at 255, so IsReady's test for full opacity is reached exactly.
void SpellPanel::FadeIn() {
    for (auto& button : buttons)
        if (button->visible && button->opacity < 255.0f)
            button->opacity = std::min(255.0f, button->opacity + kFadeInStep);
}

// The name comes back from the button's wide label, converted to UTF-8.
std::string SpellPanel::SpellAt(int i) const {
    if (!Has(i) || !buttons[size_t(i)]->visible) return {};
    return WideToUtf8(buttons[size_t(i)]->label);
}

}  // namespace Qorlu
