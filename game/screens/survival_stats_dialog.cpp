// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/survival_stats_dialog.h"

#include "framework/graphics/memory_image.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {

namespace {
constexpr int kHeaderY = 40, kLabelY = 75;
constexpr int kFiguresY = 118;
// These are indices into loopOn and also the sound ids passed to StartScoreSound and
// StopScoreSound.
constexpr int kScoreLoop = 0, kTimeLoop = 1;
}  // namespace

CSurviveStatsDialog::CSurviveStatsDialog(Image* backgroundImage, ResultDialogActions* openerActions)
    : CPaperDialog(backgroundImage, kDialogSurviveStats), actions(openerActions) {
    PlaceBottomButton(*this, AddImageButton(kOkButton, "images/mainmenu/statistic_menuparts/button_ok"));
}

CSurviveStatsDialog::~CSurviveStatsDialog() {
    // A dialog torn down mid-count must not leave a tick looping. StopLoop does nothing for a loop
    // that is already off.
    StopLoop(kScoreLoop);
    StopLoop(kTimeLoop);
}

CSurviveStatsDialog* CSurviveStatsDialog::Open(const std::string& size, int gameScore, int gameSeconds,
                                               ResultDialogActions* actions) {
    // Setup runs before Present, so the result is already entered when the dialog first shows.
    auto* dialog = new CSurviveStatsDialog(gApp->GetCachedImage(kBackground), actions);
    dialog->Setup(size, gameScore, gameSeconds);
    dialog->Present();
    return dialog;
}

void CSurviveStatsDialog::Setup(const std::string& size, int gameScore, int gameSeconds) {
    boardSize = size;
    score = gameScore;
    seconds = gameSeconds;
    // The best result is entered at once, so closing the dialog before the counts finish still
    // keeps it.
    gApp->Profiles().AddBestResult(boardSize, score, seconds);
}

void CSurviveStatsDialog::StartLoop(int which) {
    // The loopOn flag keeps a second start from starting the sound again.
    if (loopOn[which]) return;
    gApp->StartScoreSound(which);
    loopOn[which] = true;
}

void CSurviveStatsDialog::StopLoop(int which) {
    if (!loopOn[which]) return;
    // The gApp check covers the call from the destructor.
    if (gApp) gApp->StopScoreSound(which);
    loopOn[which] = false;
}

void CSurviveStatsDialog::OnPaperUpdate() {
    // Nothing counts until the fade-in has finished.
    if (!Fade().IsShown()) return;
    if (!scoreCount.IsStarted()) {
        scoreCount.Start();
        StartLoop(kScoreLoop);
    }
    // On the update where the score count's Advance reports true, its tick gives way to the time
    // count and its own tick. On every other update the time count advances instead.
    if (scoreCount.Advance()) {
        StopLoop(kScoreLoop);
        timeCount.Start();
        StartLoop(kTimeLoop);
    } else if (timeCount.Advance()) {
        StopLoop(kTimeLoop);
    }
}

void CSurviveStatsDialog::OnPaperButton(int id) {
    if (id != kOkButton) return;
    // IsCounting looks only at the time count. So the first OK during counting jumps both figures
    // to their finals and silences both ticks, and only a later OK closes.
    if (!IsCounting()) {
        Close();
        return;
    }
    scoreCount.Complete();
    timeCount.Complete();
    StopLoop(kScoreLoop);
    StopLoop(kTimeLoop);
}

void CSurviveStatsDialog::OnEscape() {
    // While counting, Escape presses OK twice: the first press completes the counts and the second
    // closes. Otherwise a single press closes.
    if (IsCounting()) OnPaperButton(kOkButton);
    OnPaperButton(kOkButton);
}

void CSurviveStatsDialog::OnFadedOut() {
    // With no actions given, the fade-out triggers nothing.
    if (actions) actions->StartLevelEnd();
}

void CSurviveStatsDialog::DrawContent(Graphics* g) {
    // The labels are limited to kLabelRoom, which is int(230 - 107) - 8 = 115, so each stays
    // within its column.
    lines.Draw(*g, gApp->GetText(kHeaderText), float(width) / 2.0f, kHeaderY, width - 2 * kTextInset);
    lines.Draw(*g, gApp->GetText(kScoreLabelText), kScoreX, kLabelY, kLabelRoom);
    lines.Draw(*g, gApp->GetText(kTimeLabelText), kTimeX, kLabelY, kLabelRoom);
    // The figures come from ShownScore and ShownSeconds, so they rise while counting.
    DrawResultText(*g, std::to_wstring(ShownScore()), kScoreX, kFiguresY);
    DrawResultText(*g, FormatMinutesSeconds(ShownSeconds()), kTimeX, kFiguresY);
}

void CSurviveStatsDialog::WriteState(JsonWriter& json) const {
    json.Field("stage", PaperStageName(Fade().GetStage()));
    json.Field("board_size", boardSize);
    json.Field("score", score);
    json.Field("seconds", seconds);
    // The state carries both the final values and the shown ones, which differ until the counts
    // end.
    json.Field("shown_score", ShownScore());
    json.Field("shown_seconds", ShownSeconds());
    json.Field("counting", IsCounting());
}

}  // namespace Qorlu
