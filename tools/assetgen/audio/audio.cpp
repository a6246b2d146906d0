// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/audio.h"

#include "tools/assetgen/audio/audio_encoders.h"
#include "tools/assetgen/audio/songs.h"
#include "tools/assetgen/audio/sound_recipes.h"

namespace Qorlu {

namespace {

constexpr float kEffectQuality = 0.3f;
// Sustained tones are held to this share of their class's peak in
// short-term loudness, so that they sit with the clicks and bursts of the
// same class instead of over them.
constexpr float kLoudnessShare = 0.4f;
// Music is long and sits under the effects: a lower quality keeps the
// pack small without audible loss at the game's music volume.
constexpr int kMusicRate = 44100;
constexpr float kMusicQuality = 0.1f;
constexpr float kMusicPeak = 0.8f;

// Ogg streams carry a serial number; deriving it from the path keeps every
// file's bytes fixed while giving each stream its own.
int SerialFor(const std::string& path) {
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    return int(h & 0x7FFFFFFF);
}

void WriteEffect(const AssetContext& ctx, const SoundRecipe& recipe) {
    AssetRandom random = ctx.RandomFor("sound " + recipe.path);
    Synth::Signal signal(kEffectRate, recipe.seconds);
    recipe.render(signal, random);
    if (recipe.loopSeconds > 0.0f)
        Synth::FoldIntoLoop(signal.samples, 1, kEffectRate, recipe.loopSeconds);
    else
        Synth::SoftenEdges(signal, 0.001f, 0.02f);
    const float peak = PeakFor(recipe.level);
    Synth::NormalizeLevel(signal.samples, kEffectRate, peak, kLoudnessShare * peak);
    if (recipe.file == SoundFile::Wav) {
        WriteEncodedSound(ctx, recipe.path + ".wav", EncodeWav16(signal.samples, 1, kEffectRate));
    } else {
        const std::string path = recipe.path + ".ogg";
        WriteEncodedSound(ctx, path, EncodeOggVorbis(signal.samples, 1, kEffectRate, kEffectQuality, SerialFor(path)));
    }
}

void WriteSong(const AssetContext& ctx, const SongPlan& plan) {
    AssetRandom random = ctx.RandomFor("music " + plan.path);
    const RenderedSong song = RenderSong(plan, random, kMusicRate, kMusicPeak);
    WriteEncodedSound(ctx, plan.path,
                      EncodeOggVorbis(song.samples, song.channels, song.rate, kMusicQuality, SerialFor(plan.path)));
}

}  // namespace

bool WriteEncodedSound(const AssetContext& ctx, const std::string& path, const std::vector<uint8_t>& encoded) {
    if (encoded.empty()) {
        ctx.RecordFailure(path, "the encoder refused the sound");
        return false;
    }
    return ctx.WriteFile(path, encoded.data(), encoded.size());
}

void GenerateAudio(const AssetContext& ctx) {
    for (const SoundRecipe& recipe : AllSoundRecipes()) WriteEffect(ctx, recipe);
    for (const SongPlan& plan : SongPlans()) WriteSong(ctx, plan);
}

std::vector<std::string> LevelMusicTracks() {
    std::vector<std::string> tracks;
    for (const SongPlan& plan : SongPlans())
        if (plan.path.rfind("music/level_", 0) == 0) tracks.push_back(plan.path);
    return tracks;
}

}  // namespace Qorlu
