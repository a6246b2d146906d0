// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/boss_lose_dialog.h"

#include "framework/graphics/memory_image.h"
#include "game/app/game_app.h"

namespace Qorlu {

CLoseBossDialog::CLoseBossDialog(Image* backgroundImage, ResultDialogActions* openerActions)
    : CLoseDialog(backgroundImage, kDialogLoseBoss, kPicture, kReasonText, openerActions) {}

// Builds the dialog on the cached kBackground image, passing the caller's actions through to
// CLoseDialog, and presents it before handing it back.
CLoseBossDialog* CLoseBossDialog::Open(ResultDialogActions* actions) {
    auto* dialog = new CLoseBossDialog(gApp->GetCachedImage(kBackground), actions);
    dialog->Present();
    return dialog;
}

}  // namespace Qorlu
