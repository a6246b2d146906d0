// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/saved_settings.h"

namespace Qorlu {

// An empty path returns before the store is touched, so settings opened earlier stay as they are.
// Otherwise the store is replaced and loaded. A failed Load still leaves settings on with no
// values, because IsOn looks only at the path.
void SavedSettings::Open(const std::string& path) {
    if (path.empty()) return;
    store = SettingsStore(path);
    store.Load();
}

bool SavedSettings::ReadInt(std::string_view name, int* value) const { return IsOn() && store.ReadInt(name, value); }

bool SavedSettings::ReadBool(std::string_view name, bool* value) const { return IsOn() && store.ReadBool(name, value); }

bool SavedSettings::ReadString(std::string_view name, std::string* value) const {
    return IsOn() && store.ReadString(name, value);
}

bool SavedSettings::WriteInt(std::string_view name, int value) {
    // The order of the && chain matters. A rejected write is never saved. False also comes back
    // when the value changed in memory but Save failed.
    return IsOn() && store.WriteInt(name, value) && store.Save();
}

bool SavedSettings::WriteBool(std::string_view name, bool value) {
    return IsOn() && store.WriteBool(name, value) && store.Save();
}

bool SavedSettings::WriteString(std::string_view name, std::string_view value) {
    return IsOn() && store.WriteString(name, value) && store.Save();
}

bool SavedSettings::Erase(std::string_view name) { return IsOn() && store.Erase(name) && store.Save(); }

}  // namespace Qorlu
