#pragma once
// The board's view of a dialog drawn over the play field (a paged story
// dialog or a small tip box). The board owns at most one and stops play
// while it is open.

namespace Qorlu {

class Graphics;

class InLevelDialog {
public:
    virtual ~InLevelDialog() = default;
    // One update; true once the dialog has closed and can be deleted.
    virtual bool Update() = 0;
    virtual void Draw(Graphics* g) = 0;
    virtual void OnClick(int x, int y) = 0;
};

}  // namespace Qorlu
