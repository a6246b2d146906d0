// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/replay_dialog.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/medal_marks.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/award_tip.h"
#include "game/screens/boss_win_dialog.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/worldmap_menuparts/";
constexpr int kLevelTitleY = 50, kScoreLabelText = 64, kScoreLabelY = 80, kScoreY = 117;
constexpr int kAwardsText = 65, kAwardsY = 160;
constexpr int kBossTitleY = 40, kBossText = 66, kBossTextY = 60;
constexpr int kPictureX = 38, kPictureY = 76;
}  // namespace

CReplayDialog::CReplayDialog(Image* backgroundImage, int id, int levelNumber, ReplayDialogActions* openerActions)
    : CPaperDialog(backgroundImage, id), level(levelNumber), actions(openerActions) {
    // "Back" on the left quarter, "replay" on the right, at the bottom of the paper.
    PlaceBottomButtons(*this, AddImageButton(kBackButton, std::string(kParts) + "button_statistic_back"),
                       AddImageButton(kReplayButton, std::string(kParts) + "button_statistic_replay"));
}

void CReplayDialog::OnPaperButton(int id) {
    // Other ids are ignored. Close succeeds only when fully shown, so replay keeps the choice that
    // closed the dialog.
    if (id != kBackButton && id != kReplayButton) return;
    replay = id == kReplayButton;
    Close();
}

void CReplayDialog::OnFadedOut() {
    // "Back" only closes; the level starts only after the fade-out, and only when there are
    // actions to ask.
    if (replay && actions) actions->StartLevel(level);
}

void CReplayDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Field("level", level);
    json.Field("replay", replay);
}

// --- Normal level ------------------------------------------------------------

CReplayLevelsDialog::CReplayLevelsDialog(Image* backgroundImage, int levelNumber, ReplayDialogActions* openerActions)
    : CReplayDialog(backgroundImage, kDialogReplayLevels, levelNumber, openerActions),
      score(gApp->Profiles().LevelScore(levelNumber)) {
    // The marks are read once, when the dialog is built; the level-complete flag is dropped, so
    // the shown icons are only the medals.
    for (const std::string& mark : gApp->Profiles().Medals(level))
        if (mark != Mark::LevelComplete) marks.push_back(mark);
}

CReplayLevelsDialog* CReplayLevelsDialog::Open(int level, ReplayDialogActions* actions) {
    auto* dialog = new CReplayLevelsDialog(gApp->GetCachedImage(kBackground), level, actions);
    dialog->Present();
    return dialog;
}

void CReplayLevelsDialog::DrawContent(Graphics* g) {
    const float centre = float(width) / 2.0f;
    DrawResultText(*g, FormatWithNumber(gApp->GetText(kTitleText), level), centre, kLevelTitleY);
    DrawResultText(*g, gApp->GetText(kScoreLabelText), centre, kScoreLabelY);
    DrawResultText(*g, std::to_wstring(score), centre, kScoreY);
    DrawResultText(*g, gApp->GetText(kAwardsText), centre, kAwardsY);
    // All marks are passed, but DrawAwardIcons stops at the number of award slots.
    DrawAwardIcons(*g, marks, marks.size());
    // The tip is drawn last, so it lies over the icons and texts, and it shows only once a slot
    // has been chosen.
    if (medalTip.IsShown() && tipSlot >= 0)
        medalTip.Draw(*g, ApplicationTooltipLook(), AwardWords(marks[size_t(tipSlot)]));
}

// Resting the mouse on a medal tells what it was given for.
void CReplayLevelsDialog::OnPaperUpdate() {
    // The tip is hidden during the fades, so it never shows in the composed picture.
    if (!Fade().IsShown()) {
        medalTip.Hide();
        return;
    }
    const WidgetManager* m = gApp->GetWidgetManager();
    // The last mouse position is turned into dialog coordinates to match the slot rectangles.
    const int mx = m->lastMouseX - x, my = m->lastMouseY - y;
    int under = -1;
    for (size_t i = 0; i < marks.size() && i < size_t(kAwardSlotCount); ++i) {
        const Rect cell(kAwardSlots[i].x, kAwardSlots[i].y, kAwardIconCell, kAwardIconCell);
        // A medal with no words to show gives no tip; if several cells contain the mouse, the last
        // one wins.
        if (cell.Contains(mx, my) && !AwardWords(marks[i]).text.empty()) under = int(i);
    }
    // The alpha is read before the update, so only a change in the tip's visibility causes a
    // repaint.
    const float before = medalTip.Alpha();
    medalTip.KeepWithin(Rect(0, 0, width, height));
    // An empty key with an empty rect tells the tooltip that no medal is under the mouse.
    const std::string key = under >= 0 ? marks[size_t(under)] : std::string();
    medalTip.Update(
        key, under >= 0 ? Rect(kAwardSlots[under].x, kAwardSlots[under].y, kAwardIconCell, kAwardIconCell) : Rect());
    // tipSlot follows the mouse only once the tooltip has taken the new key; until then it keeps
    // the old slot, so a fading tip still names its own medal.
    if (under >= 0 && medalTip.Key() == key) tipSlot = under;
    if (before != medalTip.Alpha()) Invalidate();
}

std::string CReplayLevelsDialog::DescribedMark() const {
    // Empty both while no tip shows and before any slot has been chosen.
    return medalTip.IsShown() && tipSlot >= 0 ? marks[size_t(tipSlot)] : std::string();
}

void CReplayLevelsDialog::WriteState(JsonWriter& json) const {
    CReplayDialog::WriteState(json);
    json.Field("score", score);
    json.Field("described_mark", DescribedMark());
    json.Key("marks").BeginArray();
    for (const std::string& mark : marks) json.String(mark);
    json.EndArray();
}

// --- Boss level --------------------------------------------------------------

CReplayBossDialog::CReplayBossDialog(Image* backgroundImage, int levelNumber, int bossNumber,
                                     ReplayDialogActions* openerActions)
    : CReplayDialog(backgroundImage, kDialogReplayBoss, levelNumber, openerActions),
      picture(gApp->GetCachedImage(BossDefeatPicture(bossNumber))) {}

CReplayBossDialog* CReplayBossDialog::Open(int level, int bossNumber, ReplayDialogActions* actions) {
    // The boss picture is loaded when the dialog is built, through the cache, from the boss
    // number.
    auto* dialog = new CReplayBossDialog(gApp->GetCachedImage(kBackground), level, bossNumber, actions);
    dialog->Present();
    return dialog;
}

void CReplayBossDialog::DrawContent(Graphics* g) {
    // A boss picture that cannot be loaded is skipped, and the texts are still drawn.
    if (picture) g->DrawImage(picture, kPictureX, kPictureY);
    const float centre = float(width) / 2.0f;
    DrawResultText(*g, FormatWithNumber(gApp->GetText(kTitleText), level), centre, kBossTitleY);
    DrawResultText(*g, gApp->GetText(kBossText), centre, kBossTextY);
}

}  // namespace Qorlu
