// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/checkbox.h"

#include "framework/graphics/graphics.h"
#include "framework/widgets/listeners.h"

namespace Qorlu {

// The cursor over the box is a hand, as it is for the framework's buttons.
Checkbox::Checkbox(Image* unchecked, Image* checkedImg, int checkboxId, CheckboxListener* checkboxListener)
    : listener(checkboxListener), id(checkboxId), uncheckedImage(unchecked), checkedImage(checkedImg) {
    showsHandCursor = true;
}

// With tellListener false the state changes without notifying the listener. A null listener is
// skipped either way, and the box is redrawn in every case.
void Checkbox::SetChecked(bool on, bool tellListener) {
    checked = on;
    if (tellListener && listener) listener->OnCheckboxChanged(id, checked);
    Invalidate();
}

bool Checkbox::IsChecked() { return checked; }

void Checkbox::OnMouseDown(int, int, int, int) {
    // Every mouse-down flips the state, whatever the button or click count. The listener then
    // receives the new value.
    checked = !checked;
    if (listener) listener->OnCheckboxChanged(id, checked);
    Invalidate();
}

void Checkbox::Draw(Graphics* g) {
    // Whole images are used only when no cell is set and both images exist. They are drawn at the
    // widget's full size.
    if (!HasCells() && uncheckedImage && checkedImage) {
        g->DrawImage(checked ? checkedImage : uncheckedImage, 0, 0, width, height);
    } else if (HasCells() && uncheckedImage) {
        // With cells, only uncheckedImage is read, since both states are cut from it. checkedImage
        // is then ignored.
        g->DrawImage(uncheckedImage, 0, 0, checked ? checkedRect : uncheckedRect);
    } else if (!uncheckedImage && !checkedImage) {
        DrawImageless(g);
    }
    // A lone image without cells is an incomplete set: drawing half of it
    // would show the wrong state, so nothing is drawn.
}

// A one-pixel outline comes from filling the whole box and then the inset interior. When checked,
// two diagonals inside the outline form the cross.
void Checkbox::DrawImageless(Graphics* g) {
    g->SetColor(outlineColor);
    g->FillRect(0, 0, width, height);
    g->SetColor(bkgColor);
    g->FillRect(1, 1, width - 2, height - 2);
    if (!checked) return;
    g->SetColor(checkColor);
    g->DrawLine(1, 1, width - 2, height - 2);
    g->DrawLine(width - 1, 1, 1, height - 2);
}

}  // namespace Qorlu
