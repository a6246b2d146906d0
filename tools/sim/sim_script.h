// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's input script: one timed action per line,
//   at <ms> click <x> <y> [right]   press and release a mouse button
//   at <ms> down <x> <y> / up <x> <y>
//   at <ms> move <x> <y>
//   at <ms> wheel <x> <y> <notches> turns the mouse wheel there (positive:
//                                   away from the player)
//   at <ms> key <name or code>      press and release (escape, enter, space,
//                                   tab, backspace, left, up, right, down,
//                                   a letter or digit, or a number), held
//                                   with control, shift or alt before it
//                                   as in "control+shift+z"
//   at <ms> type <text>             characters, as typed
//   at <ms> screenshot <file.png>
//   at <ms> state <file.json>
//   at <ms> level <file.xml>        plays that level now (the game's path,
//                                   e.g. data/levels/level_3.xml)
//   at <ms> screen <file.xml>       opens that screen now (a screen's path,
//                                   e.g. data/workshop.xml)
//   at <ms> my_level <0|1|2> <name> plays the player's own level of that
//                                   name on that difficulty now, as the
//                                   workshop does; leaving it comes back to
//                                   the screen it was started from
//   at <ms> ball <kind> <x> <y>     drops a ball (red, green, blue, yellow,
//                                   bonus or key) at rest there on the level
//                                   being played
//   at <ms> difficulty <0|1|2>      the profile's difficulty for levels
//                                   started from now on
//   at <ms> player <name>           makes that profile the active one (made
//                                   when missing; letters, digits and '_')
//   at <ms> wait [seconds]          the game's time stands still while the
//                                   screen has work running outside the game
//                                   (a level's proof), until it ends or for
//                                   at most that many seconds of real time
//   at <ms> autoplay off            the automatic player stops here and
//                                   the script plays on, from a moment it
//                                   has reached (a lesson's step)
//   at <ms> quit
// Times are game time in milliseconds. Blank lines and lines starting with
// '#' are skipped.

#include <string>
#include <vector>

namespace Qorlu {

struct SimAction {
    long timeMs = 0;
    std::string verb;
    int x = 0;  // also the difficulty
    int y = 0;
    bool right = false;
    int key = 0;
    std::vector<int> heldKeys;  // control, shift or alt, held around the key
    int notches = 0;            // of the wheel
    std::string text;           // file name, level path or name, player name or typed text
};

// How long a "wait" lasts at most, and without a limit of its own.
inline constexpr int kLongestWaitSeconds = 600;

// Actions sorted by time (stable: same-time actions keep file order). False
// with `error` naming the line for anything malformed.
bool ParseSimScript(const std::string& source, std::vector<SimAction>& actions, std::string& error);
bool LoadSimScript(const std::string& path, std::vector<SimAction>& actions, std::string& error);

// Profile names go into the player files line by line: letters, digits and
// '_', at most 32 of them.
bool IsPlainPlayerName(const std::string& name);

// Virtual key code of a key name; -1 when unknown.
int SimKeyCode(const std::string& name);

}  // namespace Qorlu
