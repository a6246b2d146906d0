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

#include "game/dialogs/base_dialog.h"
#include "game/dialogs/tutorial_hints.h"
#include "game/dialogs/tutorial_script.h"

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
    // A click on an open dialog: it turns the page, or skips a dialog read
    // before.
    void OnClick(int x, int y);
    // Escape: skips the open dialog when it was read before; false when
    // there is none to skip.
    bool SkipIfRead();
    // The open paged dialog was read to its end before, in this run of the
    // game or, on the first level, by a player who has won it.
    bool OffersSkip() const;
    void Draw(Graphics* g);
    void DrawPlayHints(Graphics* g) const { hints.DrawPlayHints(g, IsOpen()); }
    void DrawOverlayHints(Graphics* g) const { hints.DrawOverlayHints(g, IsOpen()); }
    void SpellArrived() { script.SpellArrived(*this); }
    bool TakesCast() { return script.TakesCast(); }
    void WriteState(JsonWriter& json) const;

    // On the first level: a lesson is on screen (a dialog, a tip or a hint
    // panel), or one of the steps it teaches is still under way. Its field
    // is forgiving meanwhile.
    bool LessonOnScreen() const;

    bool IsOpen() const { return dialog != nullptr; }
    CBaseDialog* OpenDialog() const { return dialog.get(); }
    // The open dialog when it is a paged one.
    CDialog* OpenPaged() const;
    int StateBeforeDialog() const { return stateBeforeDialog; }
    const CTutorialScript& Script() const { return script; }
    const CTutorialHints& Hints() const { return hints; }

    // The line that offers the skip.
    static constexpr int kSkipText = 1400;

private:
    void Open(std::unique_ptr<CBaseDialog> next);
    void DrawSkipOffer(Graphics* g, const CDialog& paged) const;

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
