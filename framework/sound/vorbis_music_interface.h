// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/sound/audio_mixer.h"
#include "framework/sound/music_interface.h"

namespace Qorlu {

class MusicStream;

// Ogg Vorbis songs decoded while they play, mixed with the sound effects.
// Without a device songs still load, fade and report their state, but
// nothing is heard.
class VorbisMusicInterface : public MusicInterface, private AudioSource {
public:
    explicit VorbisMusicInterface(std::shared_ptr<AudioMixer> mixer);
    ~VorbisMusicInterface() override;

    bool LoadMusic(int songId, const std::string& fileName) override;
    bool IsMusicLoaded(int songId) override;
    void PlayMusic(int songId, int offset, bool noLoop) override;
    void StopMusic(int songId) override;
    void PauseMusic(int songId) override;
    void ResumeMusic(int songId) override;
    void StopAllMusic() override;
    void UnloadMusic(int songId) override;
    void UnloadAllMusic() override;
    void PauseAllMusic() override;
    void ResumeAllMusic() override;
    void FadeIn(int songId, int offset, double speed, bool noLoop) override;
    void FadeOut(int songId, bool stopWhenFaded, double speed) override;
    void FadeOutAll(bool stopWhenFaded, double speed) override;
    void SetSongVolume(int songId, double volume) override;
    void SetSongMaxVolume(int songId, double volume) override;
    bool IsPlaying(int songId) override;
    void SetVolume(double volume) override;
    void Update() override;

    // The song's current volume before the master volume (for tests and tools).
    double GetSongVolume(int songId);

private:
    struct Song;

    void MixInto(float* stereo, int frames) override;
    Song* Find(int songId);
    void ApplyVolume(Song& song);
    void Stop(Song& song);
    void Pause(Song& song);
    void Resume(Song& song);

    std::shared_ptr<AudioMixer> mixer;
    std::map<int, std::unique_ptr<Song>> songs;
    double master = 0.5;
};

}  // namespace Qorlu
