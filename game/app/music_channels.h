// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's two music channels: the main one (menu, map, story and level
// music) and a second one for a level's extra loop. Tracks are known by
// path; each new path gets the next id across both channels. Changing the
// track cross-fades: the old one fades out, the new one fades in from its
// start and loops.

#include <map>
#include <string>

namespace Qorlu {

class MusicInterface;

class MusicChannels {
public:
    static constexpr double kFadeOutSpeed = 0.004;
    static constexpr double kFadeInSpeed = 0.002;

    // `music` may be null (no music player): requests are then remembered only.
    explicit MusicChannels(MusicInterface* music) : music(music) {}

    void Play(const std::string& path);
    void Play2(const std::string& path);
    void Stop2();

    // The id playing on a channel, -1 for none.
    int Current() const { return current; }
    int Current2() const { return current2; }
    // The path of a channel's current track; empty for none.
    std::string CurrentPath() const;
    std::string CurrentPath2() const;
    // The id given to a path on a channel, -1 when not yet known.
    int IdOf(const std::string& path) const;
    int IdOf2(const std::string& path) const;

private:
    void PlayOn(std::map<std::string, int>& table, int& channelCurrent, const std::string& path);
    static std::string Key(const std::string& path);
    static std::string PathOf(const std::map<std::string, int>& table, int id);

    MusicInterface* music;
    std::map<std::string, int> table;
    std::map<std::string, int> table2;
    int current = -1;
    int current2 = -1;
};

}  // namespace Qorlu
