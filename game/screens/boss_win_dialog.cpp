// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/boss_win_dialog.h"

#include <cstdio>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/awards.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

namespace {
constexpr int kHeaderText = 38, kHeaderY = 40;
constexpr int kLinesText = 39, kLinesY = 65;
constexpr int kPictureX = 38, kPictureY = 76;
}  // namespace

// %.2i pads the number to two digits, so boss 3 gives "boss_03_defeat". The 96-byte buffer holds
// the path, and snprintf truncates rather than writing past it.
std::string BossDefeatPicture(int bossNumber) {
    char path[96];
    std::snprintf(path, sizeof path, "images/mainmenu/story_menuparts/boss_%.2i_defeat", bossNumber);
    return path;
}

CWinBossDialog::CWinBossDialog(Image* backgroundImage, int levelNumber, int boss, ResultDialogActions* openerActions)
    : CPaperDialog(backgroundImage, kDialogWinBoss),
      actions(openerActions),
      level(levelNumber),
      bossNumber(boss),
      picture(gApp->GetCachedImage(BossDefeatPicture(boss))) {
    // The constructor records the completion itself, after Open has already called RecordLevelWon,
    // so a dialog built without Open still marks the level done.
    gApp->Profiles().LevelCompleted(level);
    PlaceBottomButton(*this, AddImageButton(kNextStageButton, "images/mainmenu/win_menuparts/button_next_stage"));
}

CWinBossDialog* CWinBossDialog::Open(int level, int bossNumber, ResultDialogActions* actions) {
    RecordLevelWon(gApp->Profiles(), level);
    auto* dialog = new CWinBossDialog(gApp->GetCachedImage(kBackground), level, bossNumber, actions);
    dialog->Present();
    return dialog;
}

void CWinBossDialog::DrawContent(Graphics* g) {
    // Without a picture, only the header and the lines are drawn.
    if (picture) g->DrawImage(picture, kPictureX, kPictureY);
    // Both texts are centred on the dialog's middle and given the width less kTextInset on each
    // side; for example, a width of 400 with an inset of 20 leaves 360.
    const float centre = float(width) / 2.0f;
    lines.Draw(*g, gApp->GetText(kHeaderText), centre, kHeaderY, width - 2 * kTextInset);
    lines.Draw(*g, gApp->GetText(kLinesText), centre, kLinesY, width - 2 * kTextInset);
}

void CWinBossDialog::OnPaperButton(int id) {
    if (id == kNextStageButton) Close();
}

// The end sequence starts only once the fade-out is over, and not at all when no actions were
// given.
void CWinBossDialog::OnFadedOut() {
    if (actions) actions->StartLevelEnd();
}

void CWinBossDialog::WriteState(JsonWriter& json) const {
    // The state holds the fade stage by name, plus the level and the boss number.
    json.Field("stage", PaperStageName(Fade().GetStage()));
    json.Field("level", level);
    json.Field("boss", bossNumber);
}

}  // namespace Qorlu
