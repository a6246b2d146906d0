// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/audio/songs.h"

namespace Qorlu {

std::vector<SongPlan> SongPlans() {
    using Synth::Wave;
    std::vector<SongPlan> plans;

    SongPlan menu;
    menu.path = "music/menu_theme.ogg";
    menu.bpm = 100;
    menu.rootNote = 60;  // C major, I V vi IV
    menu.chords = {0, 4, 5, 3};
    menu.bars = 12;
    menu.groove = Groove::Soft;
    menu.drumsFromBar = 4;
    menu.bass = BassLine::Held;
    menu.arp = ArpPattern::UpDown;
    menu.arpWave = Wave::Sine;
    menu.leadFromBar = 4;
    plans.push_back(menu);

    SongPlan level1;
    level1.path = "music/level_1.ogg";
    level1.bpm = 120;
    level1.rootNote = 55;  // G major, I IV V IV
    level1.chords = {0, 3, 4, 3};
    level1.bars = 16;
    level1.groove = Groove::Straight;
    level1.bass = BassLine::Bounce;
    level1.arp = ArpPattern::Up;
    level1.arpWave = Wave::Pulse25;
    level1.leadFromBar = 4;
    plans.push_back(level1);

    SongPlan level2;
    level2.path = "music/level_2.ogg";
    level2.bpm = 112;
    level2.rootNote = 57;  // A minor, i VI III VII
    level2.minor = true;
    level2.chords = {0, 5, 2, 6};
    level2.bars = 14;
    level2.groove = Groove::HalfTime;
    level2.bass = BassLine::Eighths;
    level2.arp = ArpPattern::Broken;
    level2.leadWave = Wave::Sine;
    level2.leadFromBar = 2;
    level2.padBrightness = 0.8f;
    plans.push_back(level2);

    SongPlan level3;
    level3.path = "music/level_3.ogg";
    level3.bpm = 132;
    level3.rootNote = 62;  // D major, I vi ii V
    level3.chords = {0, 5, 1, 4};
    level3.bars = 16;
    level3.groove = Groove::Driving;
    level3.bass = BassLine::Eighths;
    level3.arp = ArpPattern::UpDown;
    level3.arpWave = Wave::Square;
    level3.leadFromBar = 8;
    plans.push_back(level3);

    SongPlan level4;
    level4.path = "music/level_4.ogg";
    level4.bpm = 124;
    level4.rootNote = 52;  // E minor, i iv VI v
    level4.minor = true;
    level4.chords = {0, 3, 5, 4};
    level4.bars = 16;
    level4.groove = Groove::Driving;
    level4.bass = BassLine::Bounce;
    level4.arp = ArpPattern::Up;
    level4.arpWave = Wave::Saw;
    level4.leadWave = Wave::Square;
    level4.leadFromBar = 4;
    level4.padBrightness = 0.7f;
    plans.push_back(level4);

    SongPlan level5;
    level5.path = "music/level_5.ogg";
    level5.bpm = 96;
    level5.rootNote = 53;  // F major, I iii IV V
    level5.chords = {0, 2, 3, 4};
    level5.bars = 12;
    level5.groove = Groove::Soft;
    level5.bass = BassLine::Held;
    level5.arp = ArpPattern::Broken;
    level5.arpWave = Wave::Sine;
    level5.leadWave = Wave::Sine;
    level5.leadFromBar = 4;
    plans.push_back(level5);

    // Played as music when a level is won or lost, and repeated while the
    // result dialog stays open.
    SongPlan win;
    win.path = "sounds/interface/win_melody.ogg";
    win.bpm = 140;
    win.rootNote = 60;  // C major, I IV V I
    win.chords = {0, 3, 4, 0};
    win.bars = 4;
    win.groove = Groove::Straight;
    win.bass = BassLine::Bounce;
    win.arp = ArpPattern::Up;
    win.arpWave = Wave::Triangle;
    win.leadWave = Wave::Square;
    win.leadFromBar = 0;
    plans.push_back(win);

    SongPlan defeat;
    defeat.path = "sounds/interface/defeat_melody.ogg";
    defeat.bpm = 76;
    defeat.rootNote = 57;  // A minor, i iv v i
    defeat.minor = true;
    defeat.chords = {0, 3, 4, 0};
    defeat.bars = 4;
    defeat.groove = Groove::None;
    defeat.bass = BassLine::Held;
    defeat.arp = ArpPattern::None;
    defeat.leadWave = Wave::Sine;
    defeat.leadFromBar = 0;
    defeat.padBrightness = 0.6f;
    plans.push_back(defeat);

    return plans;
}

}  // namespace Qorlu
