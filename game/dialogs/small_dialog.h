// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tip box: one game text in a small paper frame, with a pointing arrow.
// Any click closes it once it is fully shown, except the brick tip (text
// 70), which waits for the click on its brick and passes that click on, so
// that the player's first turn of a brick is the one the tip asked for.

#include <string>

#include "game/dialogs/base_dialog.h"
#include "game/dialogs/dialog_arrow.h"

namespace Qorlu {

class DialogHost;

class CSmallDialog : public CBaseDialog {
public:
    static constexpr int kBrickTip = 70;
    static constexpr float kBrickX = 360.0f, kBrickY = 115.0f;
    // How near the brick a click must land to count.
    static constexpr float kBrickReach = 23.0f;
    // How near the point a brick must be for its turn to be played out.
    static constexpr float kBrickTurnReach = 10.0f;
    static constexpr float kHighlightLow = 110.0f;

    CSmallDialog(int textId, DialogHost& host);

    void Draw(Graphics* g) override;
    bool Update() override;
    void OnClick(int x, int y) override;
    void WriteState(JsonWriter& json) const override;

    void MoveTo(float left, float top) {
        x = left;
        y = top;
    }
    // The tip form of the arrow: the frames of the name join the tip's.
    void SetArrow(const std::string& name, int x, int y);

    int TextId() const { return textId; }
    bool IsBrickTip() const { return textId == kBrickTip; }
    float HighlightAlpha() const { return highlight; }

private:
    DialogHost& host;
    int textId;
    std::wstring text;
    DialogArrow arrow;
    float highlight = kHighlightLow;
    float pulse = 1.0f;
};

}  // namespace Qorlu
