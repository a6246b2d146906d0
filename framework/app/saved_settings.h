// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings file as the program keeps it: read once at the
// start, each single change saved at once (a crash loses nothing written
// before it), the whole set saved again at the end. Without a file (no
// settings key, or one that would leave the settings folder) settings are
// off: nothing is read, and every write fails. Main thread only.

#include <string>
#include <string_view>

#include "framework/app/settings_store.h"

namespace Qorlu {

class SavedSettings {
public:
    // Reads the file at `path`; an empty path leaves the settings as they
    // were (off, before any file was opened).
    void Open(const std::string& path);
    bool IsOn() const { return !store.Path().empty(); }

    bool ReadInt(std::string_view name, int* value) const;
    bool ReadBool(std::string_view name, bool* value) const;
    bool ReadString(std::string_view name, std::string* value) const;
    // Each is saved at once; false when settings are off or the write failed.
    bool WriteInt(std::string_view name, int value);
    bool WriteBool(std::string_view name, bool value);
    bool WriteString(std::string_view name, std::string_view value);
    bool Erase(std::string_view name);

    // Many values at once, then one Save (settings on only).
    SettingsStore& Values() { return store; }
    const SettingsStore& Values() const { return store; }
    bool Save() const { return IsOn() && store.Save(); }

private:
    SettingsStore store;
};

}  // namespace Qorlu
