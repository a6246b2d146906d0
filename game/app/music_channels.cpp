// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/music_channels.h"

#include <algorithm>
#include <cstdio>

#include "framework/sound/music_interface.h"

namespace Qorlu {

// The tables know paths the way the music files were always named, with
// backslashes, so one track has one id however a caller spells it.
std::string MusicChannels::Key(const std::string& path) {
    std::string key = path;
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

// Play and Play2 differ only in which table and which current id PlayOn updates.
void MusicChannels::Play(const std::string& path) { PlayOn(table, current, path); }

void MusicChannels::Play2(const std::string& path) { PlayOn(table2, current2, path); }

void MusicChannels::PlayOn(std::map<std::string, int>& channelTable, int& channelCurrent, const std::string& path) {
    const std::string key = Key(path);
    auto found = channelTable.find(key);
    int id;
    if (found == channelTable.end()) {
        // New ids count the paths in both tables, so no two tracks share an id. For example, the
        // first path on the main channel gets 0 and the next one on channel 2 gets 1. The same
        // path played on both channels gets two ids and is loaded twice.
        id = int(table.size() + table2.size());
        // A failed load is only reported. The id is still recorded, so later requests for that
        // path reuse it without loading again.
        if (music && !music->LoadMusic(id, path))
            std::fprintf(stderr, "Music %s missing or unreadable\n", path.c_str());
        channelTable.emplace(key, id);
    } else {
        id = found->second;
    }
    // Asking for the track already playing leaves it as it is, rather than restarting it.
    if (id == channelCurrent) return;
    if (music) {
        // The cross-fade runs only with a player. Without one, only the id is remembered.
        if (channelCurrent != -1) music->FadeOut(channelCurrent, true, kFadeOutSpeed);
        music->FadeIn(id, 0, kFadeInSpeed, false);
    }
    channelCurrent = id;
}

void MusicChannels::Stop2() {
    if (music && current2 != -1) music->FadeOut(current2, true, kFadeOutSpeed);
    // Channel 2 is marked silent even when there is no player.
    current2 = -1;
}

std::string MusicChannels::PathOf(const std::map<std::string, int>& channelTable, int id) {
    // Searches the map by its values. The path returned has backslashes, whatever spelling the
    // caller first used.
    for (const auto& [path, trackId] : channelTable)
        if (trackId == id) return path;
    return {};
}

std::string MusicChannels::CurrentPath() const { return PathOf(table, current); }

std::string MusicChannels::CurrentPath2() const { return PathOf(table2, current2); }

int MusicChannels::IdOf(const std::string& path) const {
    // Lookups go through Key, so "music/a.ogg" and "music\a.ogg" find the same id.
    auto found = table.find(Key(path));
    return found == table.end() ? -1 : found->second;
}

int MusicChannels::IdOf2(const std::string& path) const {
    auto found = table2.find(Key(path));
    return found == table2.end() ? -1 : found->second;
}

}  // namespace Qorlu
