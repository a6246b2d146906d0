// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board's dialogs and its tutorial, behind one object the board
// owns and forwards to: the dialog open over the board (at most one) with
// the board mode to return to when it closes, the level-1 script, and the
// hint panels that teach while play goes on.
//
//   board                         here
//   ShowDialog / ShowSmallDialog  ShowDialog / ShowSmallDialog
//   the level's start tip         ShowStartTip
//   DialogShown tick              DialogTick
//   play tick                     PlayTick
//   left click in DialogShown     OnClick
//   drawing                       Draw (over the dimmed board),
//                                 DrawPlayHints, DrawOverlayHints
//   a spell reaches the panel     SpellArrived
//   a spell button is released    TakesCast (true: swallowed)

#include <memory>
#include <string>
#include <vector>

#include "spells/dialogs/base_dialog.h"
#include "spells/dialogs/tutorial_hints.h"
#include "spells/dialogs/tutorial_script.h"

namespace Qorlu {

class CDialog;
class DialogHost;
class Graphics;
class JsonWriter;
struct StartTip;

class CLevelDialogs {
public:
    static constexpr float kTipX = 260.0f, kTipY = 185.0f;
    // The brick tip waits while its brick and the way the ball takes once
    // the brick turns must stay in sight: it stands under the field, centred
    // on the screen, its frame's foot on the window's bottom edge.
    static constexpr float kBrickTipX = 190.0f, kBrickTipY = 490.0f;

    explicit CLevelDialogs(std::unique_ptr<DialogHost> host);
    ~CLevelDialogs();
    CLevelDialogs(const CLevelDialogs&) = delete;
    CLevelDialogs& operator=(const CLevelDialogs&) = delete;

    // Each replaces a dialog still open; the mode to return to stays the
    // one the board had before the first.
    void ShowDialog(const std::string& file);
    void ShowSmallDialog(int textId);
    void ShowStartTip(const StartTip& tip);

    void DialogTick();
    void PlayTick();
    void OnClick(int x, int y);
    void Draw(Graphics* g);
    void DrawPlayHints(Graphics* g) const { hints.DrawPlayHints(g); }
    void DrawOverlayHints(Graphics* g) const { hints.DrawOverlayHints(g); }
    void SpellArrived() { script.SpellArrived(*this); }
    bool TakesCast() { return script.TakesCast(); }
    void WriteState(JsonWriter& json) const;

    bool IsOpen() const { return dialog != nullptr; }
    CBaseDialog* OpenDialog() const { return dialog.get(); }
    // The open dialog when it is a paged one.
    CDialog* OpenPaged() const;
    int StateBeforeDialog() const { return stateBeforeDialog; }
    const CTutorialScript& Script() const { return script; }
    const CTutorialHints& Hints() const { return hints; }

private:
    void Open(std::unique_ptr<CBaseDialog> next);

    std::unique_ptr<DialogHost> host;
    std::unique_ptr<CBaseDialog> dialog;
    // A dialog replaced while it was updating (its update ran the board,
    // which opened another) lives until that update has returned.
    std::vector<std::unique_ptr<CBaseDialog>> replaced;
    int stateBeforeDialog = 0;
    CTutorialScript script;
    CTutorialHints hints;
};

}  // namespace Qorlu
