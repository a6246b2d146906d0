// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/lose_dialog.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/screens/image_button.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

namespace {
// Header and reason lines share the horizontal centre of the dialog; only their heights differ,
// and the reason line sits below the picture's top edge.
constexpr int kHeaderText = 36, kHeaderY = 40;
// Why the level was lost: a ball with no life left.
constexpr int kReasonText = 37, kReasonY = 65;
constexpr int kPictureX = 38, kPictureY = 60;
}  // namespace

// The plain defeat dialog, which passes the common id, picture and reason to the protected
// constructor that the boss variant also uses.
CLoseDialog::CLoseDialog(Image* backgroundImage, ResultDialogActions* openerActions)
    : CLoseDialog(backgroundImage, kDialogLose, kPicture, kReasonText, openerActions) {}

CLoseDialog::CLoseDialog(Image* backgroundImage, int dialogId, const char* picturePath, int reason,
                         ResultDialogActions* openerActions)
    : CPaperDialog(backgroundImage, dialogId, kWaitSeconds),
      actions(openerActions),
      picture(gApp->GetCachedImage(picturePath)),
      reasonText(reason) {
    ButtonWidget* toMap = AddImageButton(kBackToMapButton, "images/mainmenu/defeat_menuparts/button_back_to_map");
    ButtonWidget* restart = AddImageButton(kRestartButton, "images/mainmenu/defeat_menuparts/button_restart_level");
    // The two buttons are laid out together, so each gets its place from the other's size as well
    // as its own.
    PlaceBottomButtons(*this, toMap, restart);
}

CLoseDialog* CLoseDialog::Open(ResultDialogActions* actions) {
    auto* dialog = new CLoseDialog(gApp->GetCachedImage(kBackground), actions);
    dialog->Present();
    return dialog;
}

// The back button's pictures are replaced and the pair is placed anew, since the new pictures may
// give the button another size.
void CLoseDialog::LabelWayOutBack() {
    ButtonWidget* back = FindButton(kBackToMapButton);
    SetButtonImages(*back, "images/mainmenu/worldmap_menuparts/button_statistic_back");
    PlaceBottomButtons(*this, back, FindButton(kRestartButton));
}

// Called once the kWaitSeconds wait (0.8 s) is over, so the defeat sound starts with the fade-in
// rather than at once.
void CLoseDialog::OnWaitOver() { gApp->PlaySound(kSoundDefeat); }

void CLoseDialog::DrawContent(Graphics* g) {
    if (picture) g->DrawImage(picture, kPictureX, kPictureY);
    const float centre = float(width) / 2.0f;
    // Both text lines may use the dialog's width less kTextInset on each side.
    const int room = width - 2 * kTextInset;
    lines.Draw(*g, gApp->GetText(kHeaderText), centre, kHeaderY, room);
    lines.DrawWrapped(*g, gApp->GetText(reasonText), centre, kReasonY, room);
}

// Any other id returns before Close, so the dialog stays open and the action stays empty.
void CLoseDialog::OnPaperButton(int id) {
    if (id == kBackToMapButton)
        action = Command::ToMap;
    else if (id == kRestartButton)
        action = Command::RestartLevel;
    else
        return;
    Close();
}

// The board is unpaused before it acts, so the map or the restarted level does not begin paused.
// Any action other than to_map, empty included, leads to Restart.
void CLoseDialog::OnFadedOut() {
    if (!actions) return;
    actions->SetPaused(false);
    if (action == Command::ToMap)
        actions->LeaveToMap();
    else
        actions->Restart();
}

void CLoseDialog::WriteState(JsonWriter& json) const {
    json.Field("stage", PaperStageName(Fade().GetStage()));
    json.Field("action", action);
}

}  // namespace Qorlu
