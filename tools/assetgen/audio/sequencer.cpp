// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/sequencer.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

namespace {

using namespace Synth;

// Long enough for the last pad release and the echoes to die away; all of
// it is folded onto the start of the loop.
constexpr float kTailSeconds = 2.5f;
// Sixteen sixteenths make four beats a bar, which matches the bars × 4 beats of LoopSeconds.
constexpr int kStepsPerBar = 16;
constexpr int kMotifSteps = 32;  // two bars

// Semitone offsets of each scale step; Note indexes them with 0..6.
constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};

// One bar of a drum in sixteenths: 'x' a full hit, 'o' a light one.
struct DrumBar {
    // Each pattern holds one character per sixteenth, or is empty for no drum of that kind.
    const char* kick;
    const char* snare;
    const char* hat;
};

// fill is true on every fourth bar and changes only the snare of Straight and Driving.
DrumBar DrumsFor(Groove groove, bool fill) {
    switch (groove) {
        case Groove::None: return {"", "", ""};
        case Groove::Soft: return {"x.......x.......", "........o.......", "..o...o...o...o."};
        case Groove::Straight:
            return {"x.......x.......", fill ? "....x.......x.oo" : "....x.......x...", "o.o.o.o.o.o.o.o."};
        case Groove::Driving:
            return {"x.....x.x.......", fill ? "....x.......xoxx" : "....x.......x...", "xoxoxoxoxoxoxoxo"};
        case Groove::HalfTime: return {"x.........x.....", "........x.......", "o...o...o...o..."};
    }
    return {"", "", ""};
}

struct MotifNote {
    int step;
    int length;  // in sixteenths
    int degree;  // scale steps above the root of the bar's chord
};

// A two-bar phrase: chord tones on the strong beats, steps in between.
std::vector<MotifNote> MakeMotif(AssetRandom& random) {
    // Lengths are drawn uniformly from this list, so 2 sixteenths comes up three times in seven. A
    // length is cut short so that the phrase never passes 32 steps.
    static constexpr int kLengths[] = {2, 2, 2, 4, 4, 6, 8};
    static constexpr int kChordTones[] = {0, 2, 4, 7};
    std::vector<MotifNote> notes;
    int degree = 0;
    for (int step = 0; step < kMotifSteps;) {
        const int length = std::min(kLengths[random.Int(0, 6)], kMotifSteps - step);
        // A note is strong only when it happens to start on step 0, 8, 16 or 24. After a 6-step
        // note from 0 comes step 6, so step 8 may be skipped altogether.
        const bool strong = step % 8 == 0;
        if (strong) {
            degree = kChordTones[random.Int(0, 3)];
        } else {
            degree = std::clamp(degree + random.Int(-2, 2), -2, 8);
            // About 12% of weak notes become rests. This extra Unit draw also shifts every later
            // draw of the stream.
            if (random.Unit() < 0.12f) {  // breathe
                step += length;
                continue;
            }
        }
        notes.push_back({step, length, degree});
        step += length;
    }
    return notes;
}

class SongRenderer {
public:
    // step is seconds per sixteenth: at 120 bpm, 60/120/4 = 0.125 s. Every track gets the same
    // length (loop plus tail), so Mix can index them all alike.
    SongRenderer(const SongPlan& plan, AssetRandom& random, int rate)
        : plan(plan),
          random(random),
          rate(rate),
          step(60.0f / float(plan.bpm) / 4.0f),
          length(LoopSeconds(plan) + kTailSeconds),
          padLeft(rate, length),
          padRight(rate, length),
          bass(rate, length),
          arp(rate, length),
          lead(rate, length),
          kick(rate, length),
          snare(rate, length),
          hat(rate, length) {}

    // Random draws happen in AddDrums (noise) and in AddMelody. Reordering these calls therefore
    // changes the song for the same seed.
    std::vector<float> Render() {
        for (int bar = 0; bar < plan.bars; ++bar) {
            AddPad(bar);
            AddBass(bar);
            AddArp(bar);
            if (bar >= plan.drumsFromBar) AddDrums(bar);
        }
        AddMelody();
        LowPass(padLeft, 1600.0f * plan.padBrightness, 0.7f);
        LowPass(padRight, 1600.0f * plan.padBrightness, 0.7f);
        LowPass(bass, 700.0f, 1.0f);
        return Mix();
    }

private:
    int Note(int degree) const {
        // C++ division truncates toward zero, so negative degrees need floor division here. Degree
        // -2 gives octave -((6+2)/7) = -1 and inScale 5, the sixth step an octave down. Degree 9
        // gives octave 1 and inScale 2.
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        const int inScale = degree - 7 * octave;
        return plan.rootNote + 12 * octave + (plan.minor ? kMinorScale : kMajorScale)[inScale];
    }
    // Chords repeat cyclically. RenderSong rejects an empty list before any renderer exists, so
    // the modulo never divides by zero.
    int ChordDegree(int bar) const { return plan.chords[size_t(bar) % plan.chords.size()]; }
    float Time(int bar, int sixteenth) const { return float(bar * kStepsPerBar + sixteenth) * step; }

    void AddPad(int bar) {
        const float barLength = step * kStepsPerBar;
        // A triad of scale steps 0, +2 and +4 from the chord's degree. Each note is two saw voices
        // detuned ±0.08 semitone between the left and right pads. They start 50 ms early (never
        // before 0) and overlap the next bar by 0.35 s.
        for (int k = 0; k < 3; ++k) {
            int note = Note(ChordDegree(bar) + 2 * k);
            if (note > plan.rootNote + 14) note -= 12;  // keep the voicing close
            for (Signal* side : {&padLeft, &padRight}) {
                Tone voice;
                voice.start = std::max(0.0f, Time(bar, 0) - 0.05f);
                voice.length = barLength + 0.35f;
                voice.from = MidiToHz(float(note) + (side == &padLeft ? -0.08f : 0.08f));
                voice.wave = Wave::Saw;
                voice.envelope = {0.25f, 0.0f, 0.4f};
                voice.gain = 0.3f;
                AddTone(*side, voice);
            }
        }
    }

    void BassNote(int bar, int sixteenth, int sixteenths, int degree, int octaveShift) {
        Tone note;
        note.start = Time(bar, sixteenth);
        note.length = float(sixteenths) * step * 0.95f;
        // Two octaves below Note, raised by 12 semitones per octaveShift. Lengths are 95% of the
        // span, leaving a short gap.
        note.from = MidiToHz(float(Note(ChordDegree(bar) + degree) - 24 + 12 * octaveShift));
        note.wave = Wave::Saw;
        note.envelope = {0.005f, 0.25f, 0.03f};
        note.gain = 0.5f;
        AddTone(bass, note);
    }

    void AddBass(int bar) {
        switch (plan.bass) {
            case BassLine::Held:
                BassNote(bar, 0, 8, 0, 0);
                BassNote(bar, 8, 8, 0, 0);
                break;
            case BassLine::Eighths:
                // Eight notes a bar; the one on step 12 plays degree 4 above the chord's root.
                for (int s = 0; s < kStepsPerBar; s += 2) BassNote(bar, s, 2, s == 12 ? 4 : 0, 0);
                break;
            case BassLine::Bounce:
                BassNote(bar, 0, 4, 0, 0);
                BassNote(bar, 6, 2, 4, 0);
                BassNote(bar, 8, 4, 0, 1);
                BassNote(bar, 12, 2, 4, 0);
                BassNote(bar, 14, 2, 0, 0);
                break;
        }
    }

    void AddArp(int bar) {
        static constexpr int kUp[] = {0, 1, 2, 3};
        static constexpr int kUpDown[] = {0, 1, 2, 3, 2, 1};
        static constexpr int kBroken[] = {0, 2, 1, 3};
        const int* order = nullptr;
        int count = 0;
        switch (plan.arp) {
            case ArpPattern::None: return;
            case ArpPattern::Up: order = kUp, count = 4; break;
            case ArpPattern::UpDown: order = kUpDown, count = 6; break;
            case ArpPattern::Broken: order = kBroken, count = 4; break;
        }
        const int chord = ChordDegree(bar);
        // Root, +2, +4 and +7 scale steps of the chord, all an octave up.
        const int tones[4] = {Note(chord) + 12, Note(chord + 2) + 12, Note(chord + 4) + 12, Note(chord + 7) + 12};
        for (int s = 0; s < kStepsPerBar; ++s) {
            Tone pluck;
            pluck.start = Time(bar, s);
            pluck.length = step * 1.8f;
            // The index continues across bars, so a six-step pattern does not restart each bar.
            // Bar 1, step 0 uses entry 16 % 6 = 4.
            pluck.from = MidiToHz(float(tones[order[(bar * kStepsPerBar + s) % count]]));
            pluck.wave = plan.arpWave;
            pluck.envelope = {0.003f, 0.1f, 0.03f};
            // Notes on each beat sound louder than those in between.
            pluck.gain = s % 4 == 0 ? 0.5f : 0.35f;
            AddTone(arp, pluck);
        }
    }

    void AddDrums(int bar) {
        const DrumBar drums = DrumsFor(plan.groove, bar % 4 == 3);
        for (int s = 0; s < kStepsPerBar; ++s) {
            const float at = Time(bar, s);
            auto hit = [s](const char* pattern) -> float {
                // Returns no hit for an empty pattern, so Groove::None never reads past its empty
                // strings.
                if (pattern[0] == '\0') return 0.0f;
                return pattern[s] == 'x' ? 1.0f : pattern[s] == 'o' ? 0.55f : 0.0f;
            };
            if (float level = hit(drums.kick); level > 0.0f) {
                Tone thump;
                thump.start = at;
                thump.length = 0.35f;
                thump.from = 150.0f;
                thump.to = 45.0f;
                thump.glide = 0.07f;
                thump.envelope = {0.001f, 0.12f, 0.05f};
                thump.gain = level;
                AddTone(kick, thump);
            }
            // The snare is band-passed noise plus a short triangle body, both scaled by the hit
            // level.
            if (float level = hit(drums.snare); level > 0.0f) {
                Noise rattle;
                rattle.start = at;
                rattle.length = 0.2f;
                rattle.filter = FilterKind::BandPass;
                rattle.cutoffFrom = 1800.0f;
                rattle.envelope = {0.001f, 0.06f, 0.05f};
                rattle.gain = 0.8f * level;
                AddNoise(snare, rattle, random);
                Tone body;
                body.start = at;
                body.length = 0.12f;
                body.from = 190.0f;
                body.wave = Wave::Triangle;
                body.envelope = {0.001f, 0.04f, 0.03f};
                body.gain = 0.5f * level;
                AddTone(snare, body);
            }
            if (float level = hit(drums.hat); level > 0.0f) {
                Noise tick;
                tick.start = at;
                tick.length = 0.06f;
                tick.filter = FilterKind::HighPass;
                tick.cutoffFrom = 7000.0f;
                tick.envelope = {0.0005f, 0.018f, 0.01f};
                tick.gain = 0.5f * level;
                AddNoise(hat, tick, random);
            }
        }
    }

    // Two-bar motifs in the order A A B A, each fitted to the chords
    // beneath it, so that the tune repeats like a song rather than wanders.
    void AddMelody() {
        if (plan.leadFromBar < 0) return;
        // Both motifs are drawn here, before the loop, whatever leadFromBar is.
        const std::vector<MotifNote> motifs[2] = {MakeMotif(random), MakeMotif(random)};
        // The melody works in bar pairs, so an odd last bar gets no melody. A pair starting before
        // leadFromBar is skipped whole: with leadFromBar 3, the melody starts at bar 4.
        for (int firstBar = 0; firstBar + 1 < plan.bars; firstBar += 2) {
            if (firstBar < plan.leadFromBar) continue;
            // Motif B plays only where (firstBar / 2) % 4 == 2, that is bars 4–5, 12–13 and so on,
            // giving A A B A in every eight bars.
            const std::vector<MotifNote>& motif = motifs[(firstBar / 2) % 4 == 2 ? 1 : 0];
            for (const MotifNote& n : motif) {
                // A note's own bar picks the chord, so second-bar notes follow the second bar's
                // chord.
                const int bar = firstBar + n.step / kStepsPerBar;
                Tone note;
                note.start = Time(firstBar, n.step);
                note.length = float(n.length) * step * 0.95f;
                note.from = MidiToHz(float(Note(ChordDegree(bar) + n.degree) + 12));
                note.wave = plan.leadWave;
                note.envelope = {0.02f, 0.5f, 0.06f};
                note.gain = 0.5f;
                note.vibratoRate = 5.5f;
                note.vibratoSemitones = 0.15f;
                AddTone(lead, note);
            }
        }
    }

    static void LowPass(Signal& track, float cutoff, float resonance) {
        // One filter runs over the whole track, so its state carries from one note into the next.
        Filter filter(FilterKind::LowPass, resonance);
        filter.SetCutoff(cutoff, track.rate);
        for (float& s : track.samples) s = filter.Process(s);
    }

    std::vector<float> Mix() const {
        struct Channel {
            const Signal& track;
            float left;
            float right;
        };
        // The two pad tracks are panned to opposite sides.
        const Channel channels[] = {{padLeft, 0.3f, 0.1f}, {padRight, 0.1f, 0.3f}, {bass, 0.4f, 0.4f},
                                    {arp, 0.18f, 0.26f},   {lead, 0.3f, 0.26f},    {kick, 0.6f, 0.6f},
                                    {snare, 0.32f, 0.28f}, {hat, 0.1f, 0.14f}};
        // Every track has the same sample count by construction.
        const size_t frames = padLeft.samples.size();
        std::vector<float> out(frames * 2, 0.0f);
        for (const Channel& c : channels)
            for (size_t i = 0; i < frames; ++i) {
                out[2 * i] += c.track.samples[i] * c.left;
                out[2 * i + 1] += c.track.samples[i] * c.right;
            }
        AddEcho(out);
        return out;
    }

    // A ping-pong echo of the arpeggio and melody, a dotted eighth apart.
    void AddEcho(std::vector<float>& out) const {
        // Three sixteenths make a dotted eighth. At 120 bpm and 44100 Hz, that is lround(16537.5)
        // = 16538 samples.
        const size_t delay = size_t(std::lround(3.0f * step * float(rate)));
        const float feedback = 0.35f;
        const float mix = 0.3f;
        std::vector<float> lineLeft(delay, 0.0f), lineRight(delay, 0.0f);
        size_t pos = 0;
        for (size_t i = 0; i < arp.samples.size(); ++i) {
            const float send = 0.3f * arp.samples[i] + 0.35f * lead.samples[i];
            const float echoLeft = lineLeft[pos];
            const float echoRight = lineRight[pos];
            // The send enters the left line, and the left line's output feeds the right line,
            // which feeds back into the left. Echoes thus alternate left and right, each 0.35
            // times the one before.
            lineLeft[pos] = send + echoRight * feedback;
            lineRight[pos] = echoLeft * feedback;
            pos = (pos + 1) % delay;
            out[2 * i] += echoLeft * mix;
            out[2 * i + 1] += echoRight * mix;
        }
    }

    const SongPlan& plan;
    AssetRandom& random;
    int rate;
    float step;  // seconds per sixteenth
    float length;
    Signal padLeft, padRight, bass, arp, lead, kick, snare, hat;
};

}  // namespace

// bars × 4 beats at bpm: 16 bars at 120 bpm last 32 s.
float LoopSeconds(const SongPlan& plan) { return float(plan.bars * 4) * 60.0f / float(plan.bpm); }

RenderedSong RenderSong(const SongPlan& plan, AssetRandom& random, int rate, float peak) {
    RenderedSong song;
    song.rate = rate;
    song.loopSeconds = LoopSeconds(plan);
    // A plan with no chords, bars or tempo gives no samples, though rate and loopSeconds are still
    // set.
    if (plan.chords.empty() || plan.bars <= 0 || plan.bpm <= 0) return song;
    song.samples = SongRenderer(plan, random, rate).Render();
    Synth::FoldIntoLoop(song.samples, song.channels, rate, song.loopSeconds);
    // Normalising after the fold keeps the summed overlap within peak.
    Synth::NormalizePeak(song.samples, peak);
    return song;
}

}  // namespace Qorlu
