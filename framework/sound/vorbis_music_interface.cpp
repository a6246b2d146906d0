// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/vorbis_music_interface.h"

#include <algorithm>
#include <vector>

#include "framework/pak/pak.h"
#include "framework/sound/music_stream.h"

namespace Qorlu {
namespace {

// Songs are held compressed in memory while they play.
constexpr size_t kMaxMusicFileBytes = size_t{128} << 20;

// Turns backslashes into slashes and reads the whole file, up to 128 MiB. It then hands the bytes
// to MusicStream::Open, which keeps them for the stream. Returns null when the file cannot be read
// or opened.
std::unique_ptr<MusicStream> OpenSong(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, kMaxMusicFileBytes)) return nullptr;
    return MusicStream::Open(std::move(bytes));
}

// A negative product becomes 0; there is no upper clamp.
float StreamGain(double volume, double master) { return static_cast<float>(std::max(0.0, volume * master)); }

}  // namespace

// MixInto does not touch the fields above the comment; only the public methods and Update use
// them.
struct VorbisMusicInterface::Song {
    std::string fileName;
    double volume = 0.0;
    double maxVolume = 1.0;
    int fadeDirection = 0;
    double fadeSpeed = 0.0;
    bool stopWhenFaded = false;
    int64_t pausedPosition = 0;
    bool paused = false;

    // Read by the mixer thread: change only with the lock held.
    std::unique_ptr<MusicStream> stream;
    bool playing = false;
    bool repeat = true;
    float gain = 0.0f;
};

// When no mixer is shared, a private one constructed with null is used. This object is then
// registered as one of the mixer's sources.
VorbisMusicInterface::VorbisMusicInterface(std::shared_ptr<AudioMixer> sharedMixer)
    : mixer(sharedMixer ? std::move(sharedMixer) : std::make_shared<AudioMixer>(nullptr)) {
    mixer->AddSource(this);
}

VorbisMusicInterface::~VorbisMusicInterface() {
    // The source is removed before the songs are unloaded, so the streams are freed only after
    // this object has left the mixer.
    mixer->RemoveSource(this);
    UnloadAllMusic();
}

bool VorbisMusicInterface::LoadMusic(int songId, const std::string& fileName) {
    // The file is read and opened before the lock is taken, so that work stays out of the locked
    // section.
    std::unique_ptr<MusicStream> stream = OpenSong(fileName);
    if (!stream) return false;
    auto song = std::make_unique<Song>();
    song->fileName = fileName;
    song->stream = std::move(stream);
    // Declared before the lock, so the old song is destroyed after the lock is released. The map
    // itself changes under the lock because MixInto walks it.
    std::unique_ptr<Song> replaced;
    AudioLock lock(mixer.get());
    std::unique_ptr<Song>& entry = songs[songId];
    replaced = std::move(entry);
    entry = std::move(song);
    return true;
}

bool VorbisMusicInterface::IsMusicLoaded(int songId) { return Find(songId) != nullptr; }

void VorbisMusicInterface::PlayMusic(int songId, int offset, bool noLoop) {
    Song* song = Find(songId);
    if (!song) return;
    AudioLock lock(mixer.get());
    // Playback restarts from `offset`, and the gain follows the song's current volume. That volume
    // starts at 0 for a freshly loaded song, so it stays silent until SetSongVolume or a fade
    // raises it.
    song->stream->Seek(offset);
    song->repeat = !noLoop;
    song->gain = StreamGain(song->volume, master);
    song->paused = false;
    song->playing = true;
}

void VorbisMusicInterface::StopMusic(int songId) {
    if (Song* song = Find(songId)) Stop(*song);
}

void VorbisMusicInterface::PauseMusic(int songId) {
    if (Song* song = Find(songId)) Pause(*song);
}

void VorbisMusicInterface::ResumeMusic(int songId) {
    if (Song* song = Find(songId)) Resume(*song);
}

void VorbisMusicInterface::StopAllMusic() {
    for (auto& [id, song] : songs) Stop(*song);
}

void VorbisMusicInterface::UnloadMusic(int songId) {
    // As in LoadMusic, the erased song is destroyed only after the lock has gone out of scope.
    std::unique_ptr<Song> doomed;
    AudioLock lock(mixer.get());
    auto it = songs.find(songId);
    if (it == songs.end()) return;
    doomed = std::move(it->second);
    songs.erase(it);
}

void VorbisMusicInterface::UnloadAllMusic() {
    // Swapping empties the map under the lock; the old songs die with `doomed` after the lock is
    // released.
    std::map<int, std::unique_ptr<Song>> doomed;
    AudioLock lock(mixer.get());
    doomed.swap(songs);
}

void VorbisMusicInterface::PauseAllMusic() {
    for (auto& [id, song] : songs) Pause(*song);
}

void VorbisMusicInterface::ResumeAllMusic() {
    for (auto& [id, song] : songs) Resume(*song);
}

void VorbisMusicInterface::FadeIn(int songId, int offset, double speed, bool noLoop) {
    Song* song = Find(songId);
    if (!song) return;
    // The fade starts from the song's current volume, not from 0, while the gain is 0 until the
    // next Update applies that volume. With speed 0.01, going from 0 to a maximum of 1 takes about
    // a hundred Update calls.
    song->fadeDirection = 1;
    song->fadeSpeed = speed;
    AudioLock lock(mixer.get());
    song->stream->Seek(offset);
    song->repeat = !noLoop;
    song->gain = 0.0f;
    song->paused = false;
    song->playing = true;
}

void VorbisMusicInterface::FadeOut(int songId, bool stopWhenFaded, double speed) {
    Song* song = Find(songId);
    if (!song) return;
    // Only the fade fields change here, so no lock is taken. Update lowers the volume and, with
    // stopWhenFaded, stops the song once the volume drops below 0.
    song->fadeDirection = -1;
    song->fadeSpeed = speed;
    song->stopWhenFaded = stopWhenFaded;
}

void VorbisMusicInterface::FadeOutAll(bool stopWhenFaded, double speed) {
    for (auto& [id, song] : songs) FadeOut(id, stopWhenFaded, speed);
}

void VorbisMusicInterface::SetSongVolume(int songId, double volume) {
    Song* song = Find(songId);
    if (!song) return;
    // Only the upper bound is enforced, and the new value reaches the gain at once.
    song->volume = std::min(volume, song->maxVolume);
    ApplyVolume(*song);
}

void VorbisMusicInterface::SetSongMaxVolume(int songId, double volume) {
    // Lowering the maximum does not lower the current volume; only later SetSongVolume calls and
    // fade-ins respect it.
    if (Song* song = Find(songId)) song->maxVolume = volume;
}

bool VorbisMusicInterface::IsPlaying(int songId) {
    Song* song = Find(songId);
    if (!song) return false;
    // The lock is needed because MixInto clears `playing` when a stream reports it is done.
    AudioLock lock(mixer.get());
    return song->playing;
}

void VorbisMusicInterface::SetVolume(double volume) {
    master = volume;
    for (auto& [id, song] : songs) {
        // Only playing songs get the new gain now. Paused songs pick it up in Resume, and stopped
        // ones in PlayMusic or, after FadeIn, in Update.
        if (IsPlaying(id)) ApplyVolume(*song);
    }
}

// Each call moves every fading song by fadeSpeed. A fade-in ends clamped at maxVolume; a fade-out
// ends once the volume goes below 0, clamps it to 0 and stops the song if asked. Every fading song
// then has its gain reapplied.
void VorbisMusicInterface::Update() {
    for (auto& [id, song] : songs) {
        if (song->fadeDirection == 0) continue;
        if (song->fadeDirection > 0) {
            song->volume += song->fadeSpeed;
            if (song->volume > song->maxVolume) {
                song->volume = song->maxVolume;
                song->fadeDirection = 0;
            }
        } else {
            song->volume -= song->fadeSpeed;
            if (song->volume < 0.0) {
                song->volume = 0.0;
                song->fadeDirection = 0;
                if (song->stopWhenFaded) Stop(*song);
            }
        }
        ApplyVolume(*song);
    }
}

double VorbisMusicInterface::GetSongVolume(int songId) {
    Song* song = Find(songId);
    return song ? song->volume : 0.0;
}

void VorbisMusicInterface::MixInto(float* stereo, int frames) {
    for (auto& [id, song] : songs) {
        if (!song->playing) continue;
        // A false result marks the song stopped without setting `paused`, so Resume will not
        // restart it.
        if (!song->stream->MixInto(stereo, frames, AudioMixer::kSampleRate, song->gain, song->repeat))
            song->playing = false;
    }
}

VorbisMusicInterface::Song* VorbisMusicInterface::Find(int songId) {
    auto it = songs.find(songId);
    return it == songs.end() ? nullptr : it->second.get();
}

void VorbisMusicInterface::ApplyVolume(Song& song) {
    AudioLock lock(mixer.get());
    song.gain = StreamGain(song.volume, master);
}

void VorbisMusicInterface::Stop(Song& song) {
    AudioLock lock(mixer.get());
    song.playing = false;
}

void VorbisMusicInterface::Pause(Song& song) {
    AudioLock lock(mixer.get());
    // Marking a stopped song as paused would make a later resume start it.
    if (!song.playing) return;
    // The position is saved so that Resume can seek back to it.
    song.pausedPosition = song.stream->Position();
    song.playing = false;
    song.paused = true;
}

void VorbisMusicInterface::Resume(Song& song) {
    // Only a song that Pause actually stopped is resumed.
    if (!song.paused) return;
    AudioLock lock(mixer.get());
    song.stream->Seek(song.pausedPosition);
    // The master volume may have changed while the song was paused.
    song.gain = StreamGain(song.volume, master);
    song.playing = true;
    song.paused = false;
}

}  // namespace Qorlu
