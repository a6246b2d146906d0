// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small sequencer for the game's music: a chord progression in a key,
// played by a pad, a bass line, an arpeggio, drums and a melody made of
// two motifs that follow the chords. Every song loops without a seam.

#include <string>
#include <vector>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/audio/synth.h"

namespace Qorlu {

enum class Groove { None, Soft, Straight, Driving, HalfTime };
enum class BassLine { Held, Eighths, Bounce };
enum class ArpPattern { None, Up, UpDown, Broken };

struct SongPlan {
    std::string path;  // where the game finds it
    int bpm = 120;
    int rootNote = 60;  // MIDI note of the key's tonic, in the pad's octave
    bool minor = false;
    std::vector<int> chords;  // scale degree (0 = tonic) of each bar, repeated over the song
    int bars = 16;
    Groove groove = Groove::Straight;
    int drumsFromBar = 0;
    BassLine bass = BassLine::Eighths;
    ArpPattern arp = ArpPattern::Up;
    Synth::Wave arpWave = Synth::Wave::Triangle;
    Synth::Wave leadWave = Synth::Wave::Triangle;
    int leadFromBar = 4;         // -1: no melody
    float padBrightness = 1.0f;  // scales the pad's filter cutoff
};

struct RenderedSong {
    int rate = 0;
    int channels = 2;
    std::vector<float> samples;  // interleaved stereo, exactly one loop long
    float loopSeconds = 0.0f;
};

// Renders the plan at `rate`, folded into one seamless loop and normalised
// to `peak`. The melody is drawn from `random`.
RenderedSong RenderSong(const SongPlan& plan, AssetRandom& random, int rate, float peak);

// Length of one loop of the plan, in seconds.
float LoopSeconds(const SongPlan& plan);

}  // namespace Qorlu
