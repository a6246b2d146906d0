// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of menus, panels, buttons, the spell book, scores and medals.

#include <cmath>

#include "tools/assetgen/audio/sound_kit.h"
#include "tools/assetgen/audio/sound_recipes.h"

namespace Qorlu {

namespace {

using namespace Synth;
using namespace SoundKit;

// A wooden button rolling along its track: knocks that speed up (rolling
// in) or slow down (rolling out) over a low rumble.
void Roll(Signal& s, AssetRandom& r, bool speedingUp) {
    // Knock times start at zero and advance by one gap per knock. After the loop, t is one gap
    // past the last knock, and the rumble below uses it as its length.
    float t = 0.0f;
    for (int i = 0; i < 9; ++i) {
        // Rolling in, the gaps shrink from 0.09 to 0.026 s and sum to 0.522 s. Rolling out, they
        // grow from 0.025 to 0.089 s and sum to 0.513 s.
        const float gap = speedingUp ? 0.09f - 0.008f * float(i) : 0.025f + 0.008f * float(i);
        // Each knock draws a fresh pitch from r.Range(300, 420), so the nine hits are not
        // identical.
        Knock(s, t, r.Range(300.0f, 420.0f), 0.7f, 0.5f, r);
        t += gap;
    }
    // The rumble starts at zero and lasts exactly t. Grain 3 holds each random value for three
    // samples in AddNoise, which makes the noise coarser.
    Noise rumble;
    rumble.length = t;
    rumble.cutoffFrom = 400.0f;
    rumble.envelope = {0.05f, 0.0f, 0.1f};
    rumble.gain = 0.3f;
    rumble.grain = 3;
    AddNoise(s, rumble, r);
}

// A panel sliding into or out of view, ending on a soft stop when it arrives.
void Slide(Signal& s, AssetRandom& r, float from, float to, float length, bool thud) {
    // The whoosh spans the whole slide, and from and to pass straight through, so show calls rise
    // and hide calls fall.
    Whoosh(s, 0.0f, length, from, to, 0.8f, r);
    // The thud lands at 85% of the slide, for example 0.68 s into the 0.8 s game-field slide,
    // while the whoosh is still sounding.
    if (thud) Knock(s, length * 0.85f, 160.0f, 0.6f, 0.7f, r);
}

// High-passed noise above 2500 Hz lies under a crackle whose count grows with the rustle's length.
void PaperRustle(Signal& s, AssetRandom& r, float at, float length, float gain) {
    Noise rustle;
    rustle.start = at;
    rustle.length = length;
    rustle.filter = FilterKind::HighPass;
    rustle.cutoffFrom = 2500.0f;
    // Attack and release scale with length: a 0.1 s rustle ramps in over 0.03 s and tapers over
    // its last 0.05 s.
    rustle.envelope = {length * 0.3f, 0.0f, length * 0.5f};
    rustle.gain = gain;
    rustle.grain = 2;
    AddNoise(s, rustle, r);
    // The count passed is 80 per second of rustle, truncated: 0.1 s gives 8, 0.2 s gives 16 and
    // 0.45 s gives 36.
    Crackle(s, at, length, int(length * 80.0f), 1500.0f, 5000.0f, gain * 0.7f, r);
}

// A brassy note for the fanfare: a saw softened by a low second voice.
void Brass(Signal& s, float at, float midi, float length, float gain) {
    // One note is rendered twice, and only wave and gain change between the calls. Both voices
    // therefore share timing, pitch, envelope and vibrato.
    Tone note;
    note.start = at;
    note.length = length;
    note.from = MidiToHz(midi);
    note.wave = Wave::Saw;
    note.envelope = {0.03f, 0.0f, length * 0.3f};
    note.gain = gain * 0.5f;
    note.vibratoRate = 5.0f;
    // Only held notes get vibrato: the 0.16 s fanfare steps get none, and the 1.1 s final notes
    // get 0.12 semitones.
    note.vibratoSemitones = length > 0.4f ? 0.12f : 0.0f;
    AddTone(s, note);
    // The triangle voice at full gain sits under the half-gain saw from the first call.
    note.wave = Wave::Triangle;
    note.gain = gain;
    AddTone(s, note);
}

// A firework: a whistle rising, then a pop and falling sparks.
void Firework(Signal& s, AssetRandom& r, float at) {
    Tone whistle;
    whistle.start = at;
    whistle.length = 0.45f;
    whistle.from = r.Range(900.0f, 1300.0f);
    // The whistle rises by a factor of 2.2 during its 0.45 s.
    whistle.to = whistle.from * 2.2f;
    whistle.envelope = {0.05f, 0.0f, 0.1f};
    whistle.gain = 0.12f;
    AddTone(s, whistle);
    // The pop starts where the whistle ends, at at+0.45. The sparks follow 0.05 s later and run
    // until at+1.1.
    Burst(s, at + 0.45f, 0.35f, 1.4f, 0.6f, r);
    Crackle(s, at + 0.5f, 0.6f, 25, 2000.0f, 7000.0f, 0.35f, r);
}

}  // namespace

std::vector<SoundRecipe> InterfaceSoundRecipes() {
    std::vector<SoundRecipe> list;
    // Every path gets the "sounds/interface/" prefix. File type and loop default to Ogg and 0
    // unless a call passes them. The arguments are rearranged into SoundRecipe's order: path,
    // seconds, level, file, loop, render.
    auto add = [&list](std::string path, float seconds, SoundLevel level,
                       std::function<void(Signal&, AssetRandom&)> render, SoundFile file = SoundFile::Ogg,
                       float loop = 0.0f) {
        list.push_back({"sounds/interface/" + std::move(path), seconds, level, file, loop, std::move(render)});
    };

    // Both rolls render into 0.75 s signals; their knocks and rumble finish by about 0.52 s.
    add("004_wood_button_roll_in", 0.75f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) { Roll(s, r, true); });
    add("005_wood_button_roll_out", 0.75f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) { Roll(s, r, false); });
    // The hover and click sounds are short and are written as Wav rather than the default Ogg.
    add(
        "006_wood_button_over", 0.12f, SoundLevel::Soft,
        [](Signal& s, AssetRandom& r) { Knock(s, 0.0f, 650.0f, 0.8f, 1.0f, r); }, SoundFile::Wav);
    add(
        "007_wood_button_click", 0.2f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) {
            // A second knock, lower and quieter, follows 50 ms after the first and gives the click
            // two parts.
            Knock(s, 0.0f, 450.0f, 1.0f, 1.0f, r);
            Knock(s, 0.05f, 300.0f, 0.7f, 0.5f, r);
        },
        SoundFile::Wav);
    add(
        "008_paper_button_over", 0.12f, SoundLevel::Soft,
        [](Signal& s, AssetRandom& r) { PaperRustle(s, r, 0.0f, 0.1f, 1.0f); }, SoundFile::Wav);
    add(
        "009_paper_button_click", 0.15f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) {
            Noise snap;
            snap.length = 0.06f;
            snap.filter = FilterKind::BandPass;
            snap.cutoffFrom = 2500.0f;
            // With a decay of 0.015 s, Envelope::At drops the snap to about 37% of full level 15
            // ms after its attack.
            snap.envelope = {0.0005f, 0.015f, 0.01f};
            AddNoise(s, snap, r);
            Knock(s, 0.0f, 700.0f, 1.0f, 0.5f, r);
        },
        SoundFile::Wav);
    // The cutoff glides from 1200 to 600 Hz across the 0.14 s, so the scrape darkens as it goes.
    add("010_stone_button_over", 0.15f, SoundLevel::Soft, [](Signal& s, AssetRandom& r) {
        Noise scrape;
        scrape.length = 0.14f;
        scrape.cutoffFrom = 1200.0f;
        scrape.cutoffTo = 600.0f;
        scrape.envelope = {0.03f, 0.0f, 0.06f};
        scrape.grain = 3;
        AddNoise(s, scrape, r);
    });
    add("011_stone_button_click", 0.25f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Knock(s, 0.0f, 220.0f, 0.6f, 1.0f, r);
        Crackle(s, 0.0f, 0.04f, 8, 800.0f, 2500.0f, 0.5f, r);
    });
    add("012_paper_show", 0.65f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Whoosh(s, 0.0f, 0.6f, 800.0f, 3000.0f, 0.6f, r);
        PaperRustle(s, r, 0.1f, 0.45f, 0.5f);
    });
    // Show slides rise in pitch and end on a thud; the matching hide slides fall and pass
    // thud=false.
    add("013_game_field_show", 0.9f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Slide(s, r, 300.0f, 1800.0f, 0.8f, true); });
    add("014_game_field_hide", 0.8f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Slide(s, r, 1800.0f, 300.0f, 0.75f, false); });
    add("015_bonus_panel_show", 0.55f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Slide(s, r, 500.0f, 2500.0f, 0.5f, true); });
    add("016_bonus_panel_hide", 0.5f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Slide(s, r, 2500.0f, 500.0f, 0.45f, false); });
    // The roll and the slide both start at zero, so they overlap rather than follow one another.
    add("017_side_panels_show", 0.65f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Slide(s, r, 200.0f, 900.0f, 0.6f, true);
        Roll(s, r, true);
    });
    add("018_side_panels_hide", 0.8f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Slide(s, r, 900.0f, 200.0f, 0.6f, false);
        Roll(s, r, false);
    });
    add("019_start_text", 1.1f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        // The notes 72, 76, 79 and 84 form a C major chord spanning an octave.
        Arpeggio(s, 0.0f, {72, 76, 79, 84}, 0.06f, Wave::Triangle, 0.6f, 0.5f);
        Chime(s, 0.18f, 96, 0.8f, 0.3f);
    });
    add("020_win_text", 1.7f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        // The fanfare climbs G, C, E in 0.16 s steps. From 0.48 s it holds G over C for 1.1 s,
        // ending at 1.58 s, inside the 1.7 s signal.
        Brass(s, 0.0f, 67, 0.16f, 0.6f);
        Brass(s, 0.16f, 72, 0.16f, 0.6f);
        Brass(s, 0.32f, 76, 0.16f, 0.6f);
        Brass(s, 0.48f, 79, 1.1f, 0.7f);
        Brass(s, 0.48f, 72, 1.1f, 0.4f);
    });
    add("021_spell_book_show", 0.7f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Whoosh(s, 0.0f, 0.5f, 400.0f, 1500.0f, 0.6f, r);
        Knock(s, 0.45f, 140.0f, 0.5f, 0.8f, r);
    });
    add("022_spell_book_hide", 0.7f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        // Hide reverses show: the knock comes first, and the whoosh falling from 1500 to 400
        // starts 50 ms later.
        Knock(s, 0.0f, 140.0f, 0.5f, 0.8f, r);
        Whoosh(s, 0.05f, 0.55f, 1500.0f, 400.0f, 0.6f, r);
    });
    add("023_spell_book_list", 0.4f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Whoosh(s, 0.0f, 0.3f, 1200.0f, 4000.0f, 0.7f, r);
        PaperRustle(s, r, 0.15f, 0.2f, 0.5f);
    });
    add("024_bookmark_click", 0.12f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Knock(s, 0.0f, 1200.0f, 0.9f, 1.0f, r); });
    // Loops while the score counts up: eight light ticks per repeat.
    add(
        "025_scores_inc", 0.6f, SoundLevel::Soft,
        [](Signal& s, AssetRandom& r) {
            // Eight ticks are spaced 0.06 s apart; the last starts at 0.42 s and ends at 0.47 s.
            // The loop value of 0.48 is exactly 8 × 0.06.
            for (int i = 0; i < 8; ++i) {
                Tone tick;
                tick.start = 0.06f * float(i);
                tick.length = 0.05f;
                // Each tick's pitch wanders within ±3% of 2000 Hz, so the repeats are not
                // identical.
                tick.from = 2000.0f * r.Range(0.97f, 1.03f);
                tick.envelope = {0.001f, 0.012f, 0.01f};
                AddTone(s, tick);
            }
        },
        SoundFile::Ogg, 0.48f);
    // Loops while the salute lasts: fireworks at irregular moments.
    add(
        "026_salute", 3.6f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) {
            // Each launch is jittered by up to 0.2 s. The latest possible launch, at 2.4 s, ends
            // its sparks at 3.5 s, inside the 3.6 s signal.
            for (float at : {0.0f, 0.7f, 1.3f, 2.2f}) Firework(s, r, at + r.Range(0.0f, 0.2f));
        },
        SoundFile::Ogg, 3.0f);
    add("027_medal_show", 1.6f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        Chime(s, 0.0f, 79, 1.5f, 0.6f);
        Chime(s, 0.12f, 84, 1.4f, 0.5f);
        Sparkle(s, 0.05f, 1.0f, 20, 91.0f, 103.0f, 0.2f, r);
    });
    add("028_spell_fly", 0.8f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Whoosh(s, 0.0f, 0.7f, 1000.0f, 4000.0f, 0.6f, r);
        Sparkle(s, 0.05f, 0.6f, 16, 88.0f, 100.0f, 0.3f, r);
    });
    add("029_spell_get", 0.9f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        Arpeggio(s, 0.0f, {79, 83, 86, 91}, 0.06f, Wave::Sine, 0.5f, 0.6f);
        Chime(s, 0.24f, 91, 0.6f, 0.3f);
    });
    add("030_spell_use", 1.1f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        // The three tones C, E and G each glide up over 0.9 s, so the whole chord rises together.
        for (float note : {60.0f, 64.0f, 67.0f}) {
            Tone rise;
            rise.length = 0.9f;
            rise.from = MidiToHz(note);
            // Adding 12 raises the note one octave: MidiToHz(72) is twice MidiToHz(60).
            rise.to = MidiToHz(note + 12.0f);
            rise.wave = Wave::Triangle;
            rise.envelope = {0.15f, 0.0f, 0.35f};
            rise.gain = 0.35f;
            AddTone(s, rise);
        }
        Whoosh(s, 0.0f, 0.9f, 800.0f, 5000.0f, 0.4f, r);
        Sparkle(s, 0.4f, 0.6f, 14, 91.0f, 103.0f, 0.2f, r);
    });
    add("031_spell_show", 0.7f, SoundLevel::Medium,
        [](Signal& s, AssetRandom& r) { Sparkle(s, 0.0f, 0.45f, 14, 86.0f, 98.0f, 0.5f, r); });
    add("033_basket_full", 1.3f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        // The three chimes of a C major chord all start at zero.
        for (float note : {72.0f, 76.0f, 79.0f}) Chime(s, 0.0f, note, 1.2f, 0.35f);
        Sparkle(s, 0.05f, 0.7f, 12, 91.0f, 100.0f, 0.2f, r);
    });
    add("034_inc_life", 0.8f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        Arpeggio(s, 0.0f, {72, 76, 79, 84}, 0.08f, Wave::Triangle, 0.35f, 0.6f);
    });
    add("035_dec_life", 0.9f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        // The falling notes 64, 60, 57, 52 on a square wave mirror the rising triangle arpeggio of
        // 034_inc_life.
        Arpeggio(s, 0.0f, {64, 60, 57, 52}, 0.11f, Wave::Square, 0.4f, 0.35f);
    });
    add("036_get_special_spell", 1.7f, SoundLevel::Strong, [](Signal& s, AssetRandom& r) {
        // Seven notes climb two octaves, from 67 to 91. The chimes at 0.5 s repeat the top three.
        Arpeggio(s, 0.0f, {67, 71, 74, 79, 83, 86, 91}, 0.07f, Wave::Triangle, 0.5f, 0.45f);
        for (float note : {79.0f, 83.0f, 86.0f}) Chime(s, 0.5f, note, 1.1f, 0.3f);
        Sparkle(s, 0.2f, 1.1f, 24, 91.0f, 105.0f, 0.2f, r);
    });
    add("037_ball_death", 0.45f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Knock(s, 0.0f, 500.0f, 1.2f, 0.6f, r);
        Tone fall;
        fall.length = 0.4f;
        fall.from = 600.0f;
        // The fall drops two octaves, from 600 to 150 Hz, across 0.4 s.
        fall.to = 150.0f;
        fall.wave = Wave::Triangle;
        fall.envelope = {0.005f, 0.15f, 0.05f};
        fall.gain = 0.7f;
        AddTone(s, fall);
    });
    add("038_coin_death", 0.7f, SoundLevel::Medium, [](Signal& s, AssetRandom&) {
        // Clinks sound at 0, 0.16 and 0.28 s. Each later one is lower in pitch and quieter by the
        // same factor, 1 - at.
        for (float at : {0.0f, 0.16f, 0.28f}) {
            Tone clink;
            clink.start = at;
            clink.length = 0.3f;
            // MidiToHz(88) is about 1318.5 Hz, so the clinks start near 1318.5, 1107.5 and 949.3
            // Hz, and each slides down 20%.
            clink.from = MidiToHz(88) * (1.0f - at);
            clink.to = clink.from * 0.8f;
            clink.envelope = {0.001f, 0.06f, 0.03f};
            clink.gain = 1.0f - at;
            AddTone(s, clink);
        }
    });
    // Loops while the story text is written: strokes of a quill.
    add(
        "039_pen", 2.3f, SoundLevel::Soft,
        [](Signal& s, AssetRandom& r) {
            // Strokes are laid end to end with random gaps until t reaches 1.9 s. The last stroke
            // starts before 1.9 s and is at most 0.22 s long, so it ends before 2.12 s, inside the
            // 2.3 s signal.
            float t = 0.0f;
            while (t < 1.9f) {
                Noise stroke;
                stroke.start = t;
                stroke.length = r.Range(0.08f, 0.22f);
                stroke.filter = FilterKind::BandPass;
                stroke.cutoffFrom = r.Range(3000.0f, 5000.0f);
                stroke.cutoffTo = r.Range(2500.0f, 5500.0f);
                stroke.resonance = 1.2f;
                stroke.envelope = {0.02f, 0.0f, 0.04f};
                stroke.grain = 2;
                AddNoise(s, stroke, r);
                // The next stroke starts after this stroke's length plus a pause of 0.03 to 0.15
                // s.
                t += stroke.length + r.Range(0.03f, 0.15f);
            }
        },
        SoundFile::Ogg, 2.0f);
    add("044_ball_vanish", 0.45f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Whoosh(s, 0.0f, 0.35f, 3000.0f, 600.0f, 0.8f, r);
        Sparkle(s, 0.0f, 0.2f, 5, 93.0f, 100.0f, 0.25f, r);
    });
    add("045_blue_button_click", 0.25f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Knock(s, 0.0f, 900.0f, 1.3f, 0.5f, r);
        // AddBell gives each higher ratio a shorter decay and a lower gain.
        Bell glass;
        glass.base = 1500.0f;
        glass.length = 0.22f;
        // At a base of 1500 Hz the partials sit at 1500, 3480 and 6375 Hz.
        glass.ratios = {1.0f, 2.32f, 4.25f};
        glass.decay = 0.06f;
        glass.gain = 0.6f;
        AddBell(s, glass);
    });
    add("046_blue_button_over", 0.18f, SoundLevel::Soft, [](Signal& s, AssetRandom&) {
        Bell ping;
        ping.base = 2000.0f;
        ping.length = 0.17f;
        ping.ratios = {1.0f, 2.32f};
        ping.decay = 0.05f;
        AddBell(s, ping);
    });
    add("047_map_star", 0.9f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Sparkle(s, 0.0f, 0.5f, 16, 88.0f, 100.0f, 0.4f, r);
        Chime(s, 0.05f, 88, 0.8f, 0.4f);
    });
    add("048_loading_bar_complete", 1.4f, SoundLevel::Strong, [](Signal& s, AssetRandom&) {
        float at = 0.0f;
        // The chimes enter 0.07 s apart, at 0, 0.07, 0.14 and 0.21 s.
        for (float note : {72.0f, 79.0f, 84.0f, 88.0f}) {
            // The third argument, 1.4 - at, shrinks as at grows: 1.4, 1.33, 1.26 and 1.19. Start
            // plus this value is 1.4 s for every chime, which is the signal's length.
            Chime(s, at, note, 1.4f - at, 0.35f);
            at += 0.07f;
        }
    });
    add("049_hall_of_fame_score", 0.7f, SoundLevel::Medium, [](Signal& s, AssetRandom& r) {
        Chime(s, 0.0f, 84, 0.7f, 0.6f);
        Sparkle(s, 0.0f, 0.3f, 6, 93.0f, 100.0f, 0.2f, r);
    });
    add("050_glass", 0.9f, SoundLevel::Medium, [](Signal& s, AssetRandom&) {
        Bell glass;
        glass.base = 1700.0f;
        glass.length = 0.9f;
        // The top partial, 1700 × 6.63 ≈ 11271 Hz, is skipped by AddBell whenever the rate is
        // below about 25047 Hz.
        glass.ratios = {1.0f, 2.32f, 4.25f, 6.63f};
        glass.decay = 0.3f;
        AddBell(s, glass);
    });
    return list;
}

}  // namespace Qorlu
