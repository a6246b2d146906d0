// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/player_win_dialog.h"

#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"

namespace Qorlu {

namespace {
constexpr const char* kButtons = "images/mainmenu/worldmap_menuparts/";
constexpr int kHeaderY = 40, kLabelY = 75, kFiguresY = 112, kNewBestY = 142;
// The score and time columns' centres; a label keeps to its column.
constexpr float kScoreX = 107, kTimeX = 230;
// With columns at 107 and 230, each label gets 115 pixels, so neighbouring labels do not meet.
constexpr int kLabelRoom = int(kTimeX - kScoreX) - 8;
}  // namespace

CPlayerWinDialog::CPlayerWinDialog(Image* backgroundImage, const PlayerWin& levelWin, ResultDialogActions* opener)
    : CPaperDialog(backgroundImage, kDialogWin), actions(opener), win(levelWin) {
    // "Back" sits centred on the left quarter of the width and "Replay" on the right quarter, both
    // at the bottom.
    PlaceBottomButtons(*this, AddImageButton(kBackButton, std::string(kButtons) + "button_statistic_back"),
                       AddImageButton(kReplayButton, std::string(kButtons) + "button_statistic_replay"));
}

CPlayerWinDialog* CPlayerWinDialog::Open(const PlayerWin& win, ResultDialogActions* actions) {
    auto* dialog = new CPlayerWinDialog(gApp->GetCachedImage(kBackground), win, actions);
    dialog->Present();
    return dialog;
}

void CPlayerWinDialog::OnPaperButton(int id) {
    // Other ids are ignored. Close does nothing unless the dialog is fully shown, so the choice
    // recorded in replay is the one that closes it.
    if (id != kBackButton && id != kReplayButton) return;
    replay = id == kReplayButton;
    Close();
}

void CPlayerWinDialog::OnFadedOut() {
    // With no actions the dialog just goes.
    if (!actions) return;
    if (replay)
        actions->Restart();
    else
        actions->StartLevelEnd();
}

void CPlayerWinDialog::DrawContent(Graphics* g) {
    const float centre = float(width) / 2.0f;
    // The header and the new-best line may use the whole width less kTextInset on each side; the
    // labels get only their column's room.
    lines.Draw(*g, gApp->GetText(kHeaderText), centre, kHeaderY, width - 2 * kTextInset);
    lines.Draw(*g, gApp->GetText(kScoreLabelText), kScoreX, kLabelY, kLabelRoom);
    lines.Draw(*g, gApp->GetText(kTimeLabelText), kTimeX, kLabelY, kLabelRoom);
    DrawResultText(*g, std::to_wstring(win.score), kScoreX, kFiguresY);
    DrawResultText(*g, FormatMinutesSeconds(win.seconds), kTimeX, kFiguresY);
    if (win.newBest) lines.Draw(*g, gApp->GetText(kNewBestText), centre, kNewBestY, width - 2 * kTextInset);
}

void CPlayerWinDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Field("score", win.score);
    json.Field("seconds", win.seconds);
    json.Field("new_best", win.newBest);
    json.Field("replay", replay);
    // A missing button is written as an empty object.
    WriteControl(json, "back_button", FindButton(kBackButton));
    WriteControl(json, "replay_button", FindButton(kReplayButton));
}

}  // namespace Qorlu
