// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Button of a dialog: its face is a nine-part box cut from one component
// image (or from cells of it), so that one small picture serves every size.

#include "framework/widgets/button_widget.h"

namespace Qorlu {

class DialogButton : public ButtonWidget {
public:
    // `componentImage` may be null: the button then draws as a plain button.
    DialogButton(Image* componentImage, int id, ButtonListener* listener);

    void Draw(Graphics* g) override;

    Image* componentImage;  // not owned
    int translateX = 1;     // how far face and label move while pressed
    int translateY = 1;
    int textOffsetX = 0;
    int textOffsetY = 0;
};

}  // namespace Qorlu
