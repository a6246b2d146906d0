// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog drawn over the play board while play stands still: the paged
// story dialog (CDialog) or the tip box (CSmallDialog). The board's dialog
// keeper owns at most one.

namespace Qorlu {

class Graphics;
class JsonWriter;

class CBaseDialog {
public:
    virtual ~CBaseDialog() = default;
    virtual void Draw(Graphics* g) = 0;
    // One update; true once the dialog has closed and can be deleted.
    virtual bool Update() = 0;
    virtual void OnClick(int x, int y) = 0;
    // The page shown; -1 for a tip.
    virtual int PageIndex() const { return -1; }
    // What the simulator's state shows of it.
    virtual void WriteState(JsonWriter& json) const = 0;

    bool IsClosing() const { return closing; }
    float Alpha() const { return alpha; }

protected:
    static constexpr float kTick = 0.01f;
    static constexpr float kOpenStep = 2.5f;
    static constexpr float kCloseStep = 4.5f;

    float x = 0, y = 0;
    float alpha = 0;
    float arrowAlpha = 0;
    bool closing = false;
};

}  // namespace Qorlu
