// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player dialogs as the menus open them: the background loaded, the
// dialog built, centred (create and delete 100 pixels lower), registered
// under its id and focused. They need the running application.

#include <string>

namespace Qorlu {

void ShowUserManager();
void ShowCreateUser();
void ShowDeleteUser(const std::wstring& name);

}  // namespace Qorlu
