// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recurring pieces of the game's sound effects, built from the synthesiser:
// knocks, rushes of air, bursts, chimes, sparkles, crackles and bubbles.

#include <initializer_list>

#include "tools/assetgen/audio/synth.h"

namespace Qorlu::SoundKit {

using Synth::Signal;

// A dry knock on a hollow body: a short tick and a damped tone.
void Knock(Signal& s, float at, float bodyHz, float brightness, float gain, AssetRandom& random);

// A swell of air whose colour moves from fromHz to toHz.
void Whoosh(Signal& s, float at, float length, float fromHz, float toHz, float gain, AssetRandom& random);

// A thump with falling pitch, rumbling noise and a crack; size scales the
// length and depth, brightness the colour of the noise.
void Burst(Signal& s, float at, float size, float brightness, float gain, AssetRandom& random);

// Notes one after another, `step` seconds apart.
void Arpeggio(Signal& s, float at, std::initializer_list<float> midiNotes, float step, Synth::Wave wave,
              float noteLength, float gain);

// A struck bell on the note.
void Chime(Signal& s, float at, float midiNote, float length, float gain);

// Small glassy pings at random moments and pitches.
void Sparkle(Signal& s, float at, float length, int count, float lowMidi, float highMidi, float gain,
             AssetRandom& random);

// Tiny clicks of band-passed noise at random moments: ice, fire, paper.
void Crackle(Signal& s, float at, float length, int count, float lowHz, float highHz, float gain, AssetRandom& random);

// Short rising blips: bubbles in water.
void Bubbles(Signal& s, float at, float length, int count, float lowHz, float highHz, float gain, AssetRandom& random);

// A tone that lasts the whole span of a repeating sound, fading in over
// the first `overlap` seconds and out over the last, so that the repeats
// cross-fade once the tail is folded onto the start.
void LoopTone(Signal& s, float hz, Synth::Wave wave, float overlap, float gain);

}  // namespace Qorlu::SoundKit
