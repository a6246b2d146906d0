// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds with a voice: the bosses' roars and groans, the bees, and the
// cheering of good moves.

#include <cstdio>
#include <iterator>

#include "tools/assetgen/audio/sound_kit.h"
#include "tools/assetgen/audio/sound_recipes.h"

namespace Qorlu {

namespace {

using namespace Synth;
using namespace SoundKit;

// Bosses 0..7; each speaks at its own pitch and with its own breathiness,
// the big ones low and rough, the small ones higher.
struct BossVoice {
    // Base frequency in Hz; every pitch point of the roar and groan is a multiple of it.
    float pitch;
    // Share of noise in the voice source, also used as the gain of the roar's rumble.
    float breath;
};
constexpr BossVoice kBossVoices[] = {{150, 0.2f},  {95, 0.3f}, {175, 0.15f}, {80, 0.35f},
                                     {125, 0.25f}, {70, 0.4f}, {110, 0.3f},  {200, 0.2f}};

// The roar lasts as long as its last point, 1.3 s, inside its 1.4 s signal. For boss 0 the pitch
// swells from 120 to 187.5 Hz and then sinks through 165 and 112.5 to 105 Hz.
void Roar(Signal& s, AssetRandom& r, const BossVoice& boss) {
    Voice voice;
    voice.points = {{0.0f, boss.pitch * 0.8f, 'o'},
                    {0.25f, boss.pitch * 1.25f, 'a'},
                    {0.7f, boss.pitch * 1.1f, 'a'},
                    {1.1f, boss.pitch * 0.75f, 'o'},
                    {1.3f, boss.pitch * 0.7f, 'u'}};
    voice.envelope = {0.08f, 0.0f, 0.3f};
    voice.breath = boss.breath;
    voice.vibratoRate = 7.0f;
    voice.vibratoSemitones = 0.6f;
    AddVoice(s, voice, r);
    Noise rumble;
    rumble.length = 1.2f;
    rumble.cutoffFrom = 300.0f;
    rumble.envelope = {0.1f, 0.0f, 0.5f};
    // Breathier bosses rumble louder: boss 5 gets a gain of 0.4, boss 2 only 0.15.
    rumble.gain = boss.breath;
    AddNoise(s, rumble, r);
}

// The groan lasts 1.8 s of its 2.0 s signal and falls from 1.3× to 0.45× the boss pitch, ending on
// 'm'. The burst at 1.2 s lands during the final fall.
void Groan(Signal& s, AssetRandom& r, const BossVoice& boss) {
    Voice voice;
    voice.points = {{0.0f, boss.pitch * 1.3f, 'a'},
                    {0.5f, boss.pitch, 'o'},
                    {1.4f, boss.pitch * 0.5f, 'u'},
                    {1.8f, boss.pitch * 0.45f, 'm'}};
    voice.envelope = {0.05f, 0.0f, 0.6f};
    voice.breath = boss.breath;
    voice.vibratoRate = 4.0f;
    voice.vibratoSemitones = 0.8f;
    AddVoice(s, voice, r);
    Burst(s, 1.2f, 0.5f, 0.5f, 0.4f, r);
}

// Cheers share one envelope and a fixed low breath; only the pitch and vowel points differ.
void Cheer(Signal& s, AssetRandom& r, std::vector<VoicePoint> points) {
    Voice voice;
    voice.points = std::move(points);
    voice.envelope = {0.04f, 0.0f, 0.2f};
    voice.breath = 0.08f;
    AddVoice(s, voice, r);
}

}  // namespace

std::vector<SoundRecipe> VoiceSoundRecipes() {
    std::vector<SoundRecipe> list;
    auto add = [&list](std::string path, float seconds, SoundLevel level,
                       std::function<void(Signal&, AssetRandom&)> render, float loop = 0.0f) {
        // Paths here get only the "sounds/" prefix and are always Ogg. The loop length is the
        // fifth argument.
        list.push_back({"sounds/" + std::move(path), seconds, level, SoundFile::Ogg, loop, std::move(render)});
    };

    // Names come from the table index: "%.2i" pads to two digits, giving boss_00_start through
    // boss_07_death.
    for (int boss = 0; boss < int(std::size(kBossVoices)); ++boss) {
        char start[64], death[64];
        std::snprintf(start, sizeof start, "boss_voices/boss_%.2i_start", boss);
        std::snprintf(death, sizeof death, "boss_voices/boss_%.2i_death", boss);
        // Each closure captures its own copy of the voice, so it does not depend on the loop
        // variable.
        const BossVoice voice = kBossVoices[boss];
        add(start, 1.4f, SoundLevel::Strong, [voice](Signal& s, AssetRandom& r) { Roar(s, r, voice); });
        add(death, 2.0f, SoundLevel::Strong, [voice](Signal& s, AssetRandom& r) { Groan(s, r, voice); });
    }
    add("boss_voices/boss_07_fly", 0.9f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        // Six flaps fall 0.13 s apart, fading from gain 1.0 down to 0.5. The sixth flap ends at
        // 0.77 s.
        for (int flap = 0; flap < 6; ++flap) {
            Noise wing;
            wing.start = 0.13f * float(flap);
            wing.length = 0.12f;
            wing.cutoffFrom = 900.0f;
            wing.cutoffTo = 300.0f;
            wing.envelope = {0.03f, 0.0f, 0.07f};
            wing.gain = 1.0f - 0.1f * float(flap);
            AddNoise(s, wing, r);
        }
    });

    // Held while a bee is on the field: a buzz whose pitch stays put so
    // that the repeats join, wavering through two close voices.
    add(
        "fly_bees/01_fly_bees_looped", 2.3f, SoundLevel::Soft,
        [](Signal& s, AssetRandom& r) {
            for (float hz : {190.0f, 196.5f}) {
                Voice buzz;
                // Both points share one pitch, and the last one sits at s.Seconds(). AddVoice
                // takes its length from that point, so the buzz holds steady over that span.
                buzz.points = {{0.0f, hz, 'm'}, {s.Seconds(), hz, 'm'}};
                buzz.envelope = {0.3f, 0.0f, 0.3f};
                buzz.breath = 0.1f;
                // With vibrato zeroed, nothing moves the pitch. The two voices, 6.5 Hz apart, beat
                // against each other instead.
                buzz.vibratoRate = 0.0f;
                buzz.vibratoSemitones = 0.0f;
                AddVoice(s, buzz, r);
            }
        },
        2.0f);
    add("fly_bees/02_fly_bees_click", 0.25f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Knock(s, 0.0f, 700.0f, 1.2f, 0.8f, r);
        Tone pop;
        pop.length = 0.15f;
        pop.from = 1200.0f;
        pop.to = 500.0f;
        pop.envelope = {0.002f, 0.05f, 0.03f};
        pop.gain = 0.6f;
        AddTone(s, pop);
    });
    add("fly_bees/03_fly_bees_catch_say", 0.8f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Voice bee;
        bee.points = {{0.0f, 320.0f, 'i'}, {0.3f, 450.0f, 'a'}, {0.75f, 280.0f, 'u'}};
        bee.envelope = {0.03f, 0.0f, 0.15f};
        bee.breath = 0.2f;
        // A fast vibrato of 18 Hz and 0.7 semitones gives the bee its flutter.
        bee.vibratoRate = 18.0f;
        bee.vibratoSemitones = 0.7f;
        AddVoice(s, bee, r);
    });

    add("interface/040_wow_01", 0.8f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Cheer(s, r, {{0.0f, 220.0f, 'u'}, {0.2f, 300.0f, 'a'}, {0.5f, 240.0f, 'o'}, {0.7f, 200.0f, 'u'}});
    });
    add("interface/041_wow_02", 0.9f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Cheer(s, r, {{0.0f, 300.0f, 'u'}, {0.25f, 400.0f, 'a'}, {0.6f, 330.0f, 'o'}, {0.8f, 260.0f, 'u'}});
    });
    add("interface/042_uhuuu_01", 1.1f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        // The pitch stays near its start until 0.3 s, then climbs slowly to its peak at 1.0 s,
        // inside the 1.1 s signal.
        Cheer(s, r, {{0.0f, 250.0f, 'u'}, {0.15f, 260.0f, 'o'}, {0.3f, 330.0f, 'u'}, {1.0f, 420.0f, 'u'}});
    });
    add("interface/043_uhuuu_02", 1.1f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Cheer(s, r, {{0.0f, 330.0f, 'u'}, {0.15f, 350.0f, 'o'}, {0.35f, 300.0f, 'u'}, {1.0f, 480.0f, 'u'}});
    });
    return list;
}

}  // namespace Qorlu
