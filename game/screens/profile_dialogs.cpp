// SPDX-License-Identifier: GPL-3.0-or-later
// The ways to open the player dialogs.

#include "game/screens/profile_dialogs.h"

#include "framework/graphics/memory_image.h"
#include "framework/widgets/edit_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/screens/create_player_dialog.h"
#include "game/screens/delete_player_dialog.h"
#include "game/screens/user_manager_dialog.h"

namespace Qorlu {

namespace {
// The create and delete dialogs sit this much below the screen's centre.
constexpr int kLowered = 100;
}  // namespace

void ShowUserManager() {
    auto* dialog = new CUserManagerDialog(gApp->GetCachedImage(CUserManagerDialog::kBackground));
    dialog->Present();
}

void ShowCreateUser() {
    auto* dialog = new CCreateUserDialog(gApp->GetCachedImage(CCreateUserDialog::kBackground));
    dialog->Present(kLowered);
    // Typing goes straight into the name.
    gApp->GetWidgetManager()->SetFocusWidget(dialog->NameField());
}

void ShowDeleteUser(const std::wstring& name) {
    auto* dialog = new CDeleteUserDialog(gApp->GetCachedImage(CDeleteUserDialog::kBackground), name);
    dialog->Present(kLowered);
}

}  // namespace Qorlu
