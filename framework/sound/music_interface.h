// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Qorlu {

// Songs addressed by id, streamed, with fades driven by Update() once per
// logical update. This base class is the silent player: it does nothing and
// answers false.
class MusicInterface {
public:
    virtual ~MusicInterface() = default;

    virtual bool LoadMusic(int /*songId*/, const std::string& /*fileName*/) { return false; }
    virtual bool IsMusicLoaded(int /*songId*/) { return false; }
    // `offset` is a position in sample frames of the song.
    virtual void PlayMusic(int /*songId*/, int /*offset*/, bool /*noLoop*/) {}
    virtual void StopMusic(int /*songId*/) {}
    virtual void PauseMusic(int /*songId*/) {}
    virtual void ResumeMusic(int /*songId*/) {}
    virtual void StopAllMusic() {}
    virtual void UnloadMusic(int /*songId*/) {}
    virtual void UnloadAllMusic() {}
    virtual void PauseAllMusic() {}
    virtual void ResumeAllMusic() {}
    // `speed` is the volume change per Update().
    virtual void FadeIn(int /*songId*/, int /*offset*/, double /*speed*/, bool /*noLoop*/) {}
    virtual void FadeOut(int /*songId*/, bool /*stopWhenFaded*/, double /*speed*/) {}
    virtual void FadeOutAll(bool /*stopWhenFaded*/, double /*speed*/) {}
    virtual void SetSongVolume(int /*songId*/, double /*volume*/) {}
    virtual void SetSongMaxVolume(int /*songId*/, double /*volume*/) {}
    virtual bool IsPlaying(int /*songId*/) { return false; }
    virtual void SetVolume(double /*volume*/) {}
    virtual void Update() {}
};

}  // namespace Qorlu
