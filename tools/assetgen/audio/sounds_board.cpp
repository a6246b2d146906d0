// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of play: balls, baskets, bricks, locks, bombs, ice and fog,
// and the spells.

#include <cstdio>

#include "tools/assetgen/audio/sound_kit.h"
#include "tools/assetgen/audio/sound_recipes.h"

namespace Qorlu {

namespace {

using namespace Synth;
using namespace SoundKit;

// Fourteen clicks packed into the first 60 ms, over a 0.3 s glassy bell at `pitch` whose partial
// ratios are not whole numbers.
void IceCrack(Signal& s, AssetRandom& r, float pitch) {
    Crackle(s, 0.0f, 0.06f, 14, 2500.0f, 7000.0f, 0.8f, r);
    Bell shard;
    shard.base = pitch;
    shard.length = 0.3f;
    shard.ratios = {1.0f, 2.32f, 4.25f, 6.63f};
    shard.decay = 0.09f;
    shard.gain = 0.5f;
    AddBell(s, shard);
}

// A triangle glide with fast vibrato plus a whoosh tracking three times its pitch, so the air
// rises or falls with the tone; 330 to 990 Hz moves the air from 990 to 2970 Hz. Swapping from and
// to gives the up and down variants.
void BasketSweep(Signal& s, AssetRandom& r, float from, float to) {
    Tone sweep;
    sweep.length = 0.45f;
    sweep.from = from;
    sweep.to = to;
    sweep.wave = Wave::Triangle;
    sweep.envelope = {0.02f, 0.0f, 0.15f};
    sweep.vibratoRate = 14.0f;
    sweep.vibratoSemitones = 0.4f;
    AddTone(s, sweep);
    Whoosh(s, 0.0f, 0.45f, from * 3.0f, to * 3.0f, 0.35f, r);
}

}  // namespace

std::vector<SoundRecipe> BoardSoundRecipes() {
    std::vector<SoundRecipe> list;
    // Each call prefixes the path with sounds/ and defaults to an Ogg file played once; the braced
    // list follows SoundRecipe's field order, so reordering those fields breaks every entry.
    auto add = [&list](std::string path, float seconds, SoundLevel level,
                       std::function<void(Signal&, AssetRandom&)> render, SoundFile file = SoundFile::Ogg,
                       float loop = 0.0f) {
        list.push_back({"sounds/" + std::move(path), seconds, level, file, loop, std::move(render)});
    };

    add("collect_right", 0.5f, SoundLevel::Medium, [](Signal& s, AssetRandom&) {
        // Two notes 7 semitones and 70 ms apart, with a high chime entering on the second.
        Arpeggio(s, 0.0f, {76, 83}, 0.07f, Wave::Triangle, 0.3f, 0.8f);
        Chime(s, 0.07f, 95, 0.4f, 0.25f);
    });
    add("collect_wrong", 0.45f, SoundLevel::Medium, [](Signal& s, AssetRandom&) {
        // Two falling square buzzes, 233 Hz and then 196 Hz 0.14 s later, each sagging by 6%.
        for (float start : {0.0f, 0.14f}) {
            Tone buzz;
            buzz.start = start;
            buzz.length = 0.2f;
            buzz.from = start == 0.0f ? 233.0f : 196.0f;
            buzz.to = buzz.from * 0.94f;
            buzz.wave = Wave::Square;
            buzz.envelope = {0.005f, 0.12f, 0.05f};
            buzz.gain = 0.5f;
            AddTone(s, buzz);
        }
    });
    // These two short knocks are written as WAV files.
    add(
        "switch", 0.15f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) { Knock(s, 0.0f, 900.0f, 1.4f, 1.0f, r); },
        SoundFile::Wav);
    add(
        "cnock", 0.22f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) { Knock(s, 0.0f, 380.0f, 0.9f, 1.0f, r); },
        SoundFile::Wav);
    add("defeat", 1.3f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        // Three notes 0.18 s apart; the final note at 0.54 s lands right after them, is held 0.75
        // s, and is doubled an octave lower on a sine.
        Arpeggio(s, 0.0f, {67, 63, 60}, 0.18f, Wave::Triangle, 0.35f, 0.7f);
        Arpeggio(s, 0.54f, {55}, 0.0f, Wave::Triangle, 0.75f, 0.8f);
        Arpeggio(s, 0.54f, {43}, 0.0f, Wave::Sine, 0.75f, 0.5f);
    });
    add("win", 1.3f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        // A rising triad with notes 0.12 s apart, capped at 0.36 s by the octave above its first
        // note and by a chime an octave above that.
        Arpeggio(s, 0.0f, {60, 64, 67}, 0.12f, Wave::Triangle, 0.3f, 0.7f);
        Arpeggio(s, 0.36f, {72}, 0.0f, Wave::Triangle, 0.8f, 0.8f);
        Chime(s, 0.36f, 84, 0.9f, 0.35f);
    });
    add("hit_metal_01", 0.8f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Bell metal;
        metal.base = 520.0f;
        metal.length = 0.8f;
        metal.ratios = {1.0f, 2.76f, 5.4f, 8.93f};
        metal.decay = 0.25f;
        // A metallic bell at 520 Hz with inharmonic partials, struck by a bright, quieter knock.
        AddBell(s, metal);
        Knock(s, 0.0f, 1300.0f, 1.5f, 0.5f, r);
    });
    add("ball_bang", 0.25f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Knock(s, 0.0f, 180.0f, 1.2f, 1.0f, r); });
    add("bomb", 1.3f, SoundLevel::Loud, [](Signal& s, AssetRandom& r) { Burst(s, 0.0f, 1.2f, 1.0f, 1.0f, r); });
    add("coin_collect", 0.45f, SoundLevel::Medium, [](Signal& s, AssetRandom&) {
        Tone first;
        first.length = 0.08f;
        first.from = MidiToHz(83);
        first.wave = Wave::Square;
        first.envelope = {0.002f, 0.0f, 0.01f};
        first.gain = 0.5f;
        AddTone(s, first);
        // Copied so that wave and gain carry over; the second, higher note starts exactly where
        // the 80 ms first one ends.
        Tone second = first;
        second.start = 0.08f;
        second.length = 0.35f;
        second.from = MidiToHz(88);
        second.envelope = {0.002f, 0.12f, 0.05f};
        AddTone(s, second);
    });
    add("spells/basket_up", 0.5f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { BasketSweep(s, r, 330.0f, 990.0f); });
    add("spells/basket_down", 0.5f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { BasketSweep(s, r, 990.0f, 330.0f); });
    // A rising whoosh under a sine that glides from 520 to 780 Hz with a wide two-semitone
    // vibrato.
    add("spells/basket_change", 0.7f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Whoosh(s, 0.0f, 0.6f, 600.0f, 2400.0f, 0.6f, r);
        Tone warble;
        warble.length = 0.6f;
        warble.from = 520.0f;
        warble.to = 780.0f;
        warble.wave = Wave::Sine;
        warble.envelope = {0.05f, 0.0f, 0.2f};
        warble.vibratoRate = 9.0f;
        warble.vibratoSemitones = 2.0f;
        warble.gain = 0.6f;
        AddTone(s, warble);
    });
    add("boiling_water", 1.6f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        // Bubbles start no later than 1.45 s and last at most 90 ms, so each ends by 1.54 s,
        // inside the 1.6 s sound.
        Bubbles(s, 0.0f, 1.45f, 45, 250.0f, 900.0f, 0.7f, r);
        Noise simmer;
        simmer.length = 1.6f;
        simmer.cutoffFrom = 900.0f;
        simmer.envelope = {0.2f, 0.0f, 0.4f};
        simmer.gain = 0.25f;
        AddNoise(s, simmer, r);
    });
    add("time_reverse", 1.3f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Noise swell;
        swell.length = 1.2f;
        swell.filter = FilterKind::HighPass;
        swell.cutoffFrom = 5000.0f;
        swell.cutoffTo = 1500.0f;
        // A 1.05 s fade-in on a 1.2 s noise makes the hiss swell toward the end while its
        // high-pass cutoff falls from 5000 to 1500 Hz.
        swell.envelope = {1.05f, 0.0f, 0.12f};
        swell.gain = 0.6f;
        AddNoise(s, swell, r);
        Tone rewind;
        rewind.length = 1.2f;
        rewind.from = 1400.0f;
        rewind.to = 280.0f;
        rewind.wave = Wave::Triangle;
        rewind.envelope = {0.3f, 0.0f, 0.3f};
        rewind.vibratoRate = 11.0f;
        rewind.vibratoSemitones = 1.0f;
        rewind.gain = 0.5f;
        AddTone(s, rewind);
    });
    add("ice_breaking", 1.0f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        // Forty clicks in the first quarter second, with high pings and a bright noise shatter
        // layered over them near the start.
        Crackle(s, 0.0f, 0.25f, 40, 2000.0f, 8000.0f, 0.9f, r);
        Sparkle(s, 0.02f, 0.5f, 14, 88.0f, 100.0f, 0.35f, r);
        Noise shatter;
        shatter.length = 0.5f;
        shatter.filter = FilterKind::HighPass;
        shatter.cutoffFrom = 3000.0f;
        shatter.envelope = {0.001f, 0.12f, 0.1f};
        shatter.gain = 0.6f;
        AddNoise(s, shatter, r);
    });
    add("ice", 0.9f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Sparkle(s, 0.0f, 0.5f, 18, 90.0f, 102.0f, 0.45f, r);
        Whoosh(s, 0.0f, 0.7f, 6000.0f, 2500.0f, 0.35f, r);
    });
    add("unlock", 0.7f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        // Two bright knocks 90 ms apart, then a chime at 0.16 s.
        Knock(s, 0.0f, 1500.0f, 1.6f, 0.6f, r);
        Knock(s, 0.09f, 1100.0f, 1.6f, 0.7f, r);
        Chime(s, 0.16f, 84, 0.5f, 0.4f);
    });
    add("ice_bomb", 1.3f, SoundLevel::Loud, [](Signal& s, AssetRandom& r) {
        // A bright burst scattered with high pings and clicks.
        Burst(s, 0.0f, 1.0f, 1.6f, 0.9f, r);
        Sparkle(s, 0.03f, 0.7f, 24, 86.0f, 100.0f, 0.35f, r);
        Crackle(s, 0.0f, 0.3f, 30, 3000.0f, 8000.0f, 0.5f, r);
    });
    for (int variant = 0; variant < 3; ++variant) {
        char name[32];
        // %.2i pads the number to two digits, naming ice_damage_00 to ice_damage_02; each
        // variant's captured index raises the shard by 300 Hz, giving 1800, 2100 and 2400 Hz.
        std::snprintf(name, sizeof name, "ice_damage_%.2i", variant);
        add(name, 0.35f, SoundLevel::Medium,
            [variant](Signal& s, AssetRandom& r) { IceCrack(s, r, 1800.0f + 300.0f * float(variant)); });
    }
    add("fog_bomb", 1.5f, SoundLevel::Loud, [](Signal& s, AssetRandom& r) {
        // A smaller, darker burst than the bomb's, then a long whoosh falling from 500 to 150 Hz.
        Burst(s, 0.0f, 1.0f, 0.4f, 0.9f, r);
        Whoosh(s, 0.05f, 1.3f, 500.0f, 150.0f, 0.8f, r);
    });
    add("spells/hammer_spell_down", 1.1f, SoundLevel::Loud, [](Signal& s, AssetRandom& r) {
        Burst(s, 0.0f, 0.7f, 0.6f, 1.0f, r);
        Bell anvil;
        anvil.base = 300.0f;
        anvil.length = 1.0f;
        anvil.ratios = {1.0f, 2.76f, 5.4f};
        anvil.decay = 0.3f;
        anvil.gain = 0.35f;
        AddBell(s, anvil);
    });
    // Held while slow motion lasts: a low, slowly beating drone.
    add(
        "spells/slow_motion", 4.5f, SoundLevel::Soft,
        [](Signal& s, AssetRandom& r) {
            // Rendered at 4.5 s and folded to 4.0 s, so the last 0.5 s, which matches every
            // layer's 0.5 s fade, lands on the first 0.5 s fade-in and the repeats cross-fade. The
            // 110 Hz and 110.6 Hz sines beat 0.6 times per second.
            LoopTone(s, 55.0f, Wave::Saw, 0.5f, 0.35f);
            LoopTone(s, 110.0f, Wave::Sine, 0.5f, 0.5f);
            LoopTone(s, 110.6f, Wave::Sine, 0.5f, 0.5f);
            LoopTone(s, 165.0f, Wave::Triangle, 0.5f, 0.2f);
            Noise wind;
            // Spans the whole signal like the loop tones and shares their 0.5 s fades, so it folds
            // the same way.
            wind.length = s.Seconds();
            wind.filter = FilterKind::BandPass;
            wind.cutoffFrom = 500.0f;
            wind.resonance = 2.0f;
            wind.envelope = {0.5f, 0.0f, 0.5f};
            wind.gain = 0.25f;
            AddNoise(s, wind, r);
        },
        SoundFile::Ogg, 4.0f);
    add("bomb_fish", 1.1f, SoundLevel::Loud, [](Signal& s, AssetRandom& r) {
        // A burst, followed by bubbles from 0.1 s on.
        Burst(s, 0.0f, 0.8f, 0.8f, 0.9f, r);
        Bubbles(s, 0.1f, 0.8f, 30, 300.0f, 1200.0f, 0.4f, r);
    });
    add("bomb_health", 0.9f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        // A soft low knock, then a rising C major triad, with the chime placed on the third note
        // at 0.21 s.
        Knock(s, 0.0f, 160.0f, 0.8f, 0.6f, r);
        Arpeggio(s, 0.05f, {72, 76, 79}, 0.08f, Wave::Sine, 0.5f, 0.5f);
        Chime(s, 0.21f, 91, 0.6f, 0.2f);
    });
    add("bomb_miss", 0.6f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        // A dull low knock with a falling whoosh.
        Knock(s, 0.0f, 110.0f, 0.6f, 1.0f, r);
        Whoosh(s, 0.0f, 0.45f, 700.0f, 250.0f, 0.4f, r);
    });
    add("healing", 1.3f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        // Five rising sine notes 90 ms apart, each ringing 0.6 s so that they overlap, under soft
        // high pings.
        Arpeggio(s, 0.0f, {67, 71, 74, 79, 83}, 0.09f, Wave::Sine, 0.6f, 0.5f);
        Sparkle(s, 0.1f, 0.8f, 16, 91.0f, 103.0f, 0.25f, r);
    });
    return list;
}

}  // namespace Qorlu
