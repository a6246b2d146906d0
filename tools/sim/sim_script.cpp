// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_script.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace Qorlu {

namespace {

// A script is a few hundred lines; anything far larger is not one.
constexpr size_t kMaxScriptBytes = 4u << 20;
// Coordinates beyond this bound, of either sign, are refused, so every value read as a long also
// fits in an int.
constexpr int kMaxCoordinate = 100000;

// Reads into a long so that a number out of range fails the limit check instead of overflowing an
// int. The accepted range is -limit to limit, so callers that need a non-negative value check `<
// 0` or `< 1` themselves. On failure `value` is left as it was.
bool ReadInt(std::istringstream& in, int& value, int limit) {
    long v = 0;
    if (!(in >> v) || v < -limit || v > limit) return false;
    value = int(v);
    return true;
}

}  // namespace

// Length is counted in bytes. The cast to unsigned char keeps bytes above 127 from reaching
// isalnum as negative values.
bool IsPlainPlayerName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The named keys are tried first, then a single letter or digit as its uppercase character code:
// "z" gives 90. A one-digit name such as "7" is therefore the digit's key, 55, and not code 7.
// Only longer digit strings are read as raw codes.
int SimKeyCode(const std::string& name) {
    static const struct {
        const char* name;
        int code;
    } kNames[] = {
        {"escape", 27}, {"enter", 13}, {"return", 13}, {"space", 32},  {"tab", 9},    {"backspace", 8}, {"left", 37},
        {"up", 38},     {"right", 39}, {"down", 40},   {"delete", 46}, {"shift", 16}, {"control", 17},  {"alt", 18},
    };
    for (const auto& entry : kNames)
        if (name == entry.name) return entry.code;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    // The limit of three digits keeps stoi from overflowing: "120" gives 120, and "300" gives -1
    // through the check below.
    if (!name.empty() &&
        std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        name.size() <= 3) {
        const int code = std::stoi(name);
        return code < 256 ? code : -1;
    }
    return -1;
}

// `actions` is emptied both at the start and on any failure, so a caller never sees a partial
// list.
bool ParseSimScript(const std::string& source, std::vector<SimAction>& actions, std::string& error) {
    actions.clear();
    std::istringstream lines(source);
    std::string line;
    // `number` counts every line, skipped ones too, so error messages name the line as it stands
    // in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t first = line.find_first_not_of(" \t\r");
        // A line of only spaces, tabs and '\r', or one whose first other character is '#', is
        // skipped.
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        std::string at;
        SimAction action;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            actions.clear();
            return false;
        };
        // Every line must open with the literal word "at", then a non-negative time and a verb.
        if (!(in >> at) || at != "at" || !(in >> action.timeMs) || action.timeMs < 0 || !(in >> action.verb))
            return fail("expected 'at <ms> <action>'");
        const std::string& verb = action.verb;
        if (verb == "click" || verb == "down" || verb == "up" || verb == "move") {
            if (!ReadInt(in, action.x, kMaxCoordinate) || !ReadInt(in, action.y, kMaxCoordinate))
                return fail("expected x and y");
            std::string button;
            if (in >> button) {
                if (button != "right" && button != "left") return fail("unknown button " + button);
                action.right = button == "right";
            }
        } else if (verb == "wheel") {
            if (!ReadInt(in, action.x, kMaxCoordinate) || !ReadInt(in, action.y, kMaxCoordinate) ||
                !ReadInt(in, action.notches, 100))
                return fail("expected x, y and the wheel's notches");
        } else if (verb == "key") {
            std::string name;
            if (!(in >> name)) return fail("unknown key");
            // Modifiers are peeled off from the left. "control+shift+z" leaves heldKeys holding 17
            // and 16 and key holding 90. A trailing '+' is not split, so "control+" stays whole
            // and fails as an unknown key.
            for (size_t plus; (plus = name.find('+')) != std::string::npos && plus + 1 < name.size();) {
                const std::string held = name.substr(0, plus);
                if (held != "control" && held != "shift" && held != "alt") return fail("unknown held key " + held);
                action.heldKeys.push_back(SimKeyCode(held));
                name.erase(0, plus + 1);
            }
            if ((action.key = SimKeyCode(name)) < 0) return fail("unknown key");
        } else if (verb == "wait") {
            // Optional: the longest it waits, in seconds.
            if (!(in >> std::ws).eof() && (!ReadInt(in, action.x, kLongestWaitSeconds) || action.x < 1))
                return fail("wait takes nothing or a number of seconds, 1 to " + std::to_string(kLongestWaitSeconds));
        } else if (verb == "difficulty") {
            if (!ReadInt(in, action.x, 2) || action.x < 0) return fail("difficulty is 0, 1 or 2");
        } else if (verb == "my_level") {
            // The difficulty comes first because the name is the rest of the line, so a level name
            // may contain spaces. Trailing spaces and a '\r' from CRLF files are trimmed off.
            if (!ReadInt(in, action.x, 2) || action.x < 0) return fail("my_level needs a difficulty, 0, 1 or 2");
            std::getline(in >> std::ws, action.text);
            while (!action.text.empty() && (action.text.back() == '\r' || action.text.back() == ' '))
                action.text.pop_back();
            if (action.text.empty()) return fail("my_level needs the level's name");
        } else if (verb == "player") {
            if (!(in >> action.text) || !IsPlainPlayerName(action.text))
                return fail("player needs a name of letters, digits and '_'");
        } else if (verb == "ball") {
            static const char* const kKinds[] = {"red", "green", "blue", "yellow", "bonus", "key"};
            if (!(in >> action.text) ||
                std::find(std::begin(kKinds), std::end(kKinds), action.text) == std::end(kKinds))
                return fail("ball is red, green, blue, yellow, bonus or key");
            if (!ReadInt(in, action.x, kMaxCoordinate) || !ReadInt(in, action.y, kMaxCoordinate))
                return fail("expected the ball's x and y");
        } else if (verb == "autoplay") {
            // "off" is the only argument accepted.
            if (!(in >> action.text) || action.text != "off") return fail("autoplay takes off");
        } else if (verb == "type" || verb == "screenshot" || verb == "state" || verb == "level" || verb == "screen") {
            // These verbs take the whole rest of the line, so paths and typed text may contain
            // spaces.
            std::getline(in >> std::ws, action.text);
            while (!action.text.empty() && (action.text.back() == '\r' || action.text.back() == ' '))
                action.text.pop_back();
            if (action.text.empty()) return fail(verb + " needs an argument");
        } else if (verb != "quit") {
            return fail("unknown action " + verb);
        }
        actions.push_back(action);
    }
    // The sort is stable, so actions given the same time keep their order in the file.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const SimAction& a, const SimAction& b) { return a.timeMs < b.timeMs; });
    return true;
}

bool LoadSimScript(const std::string& path, std::vector<SimAction>& actions, std::string& error) {
    // Binary mode keeps any '\r' characters, which the parser skips or trims.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    // One byte more than the limit is read. A file of exactly kMaxScriptBytes passes, and any
    // larger file shows up without being read in full.
    std::string source(kMaxScriptBytes + 1, '\0');
    file.read(source.data(), std::streamsize(source.size()));
    source.resize(size_t(file.gcount()));
    if (source.size() > kMaxScriptBytes) {
        error = path + " is too large for a script";
        return false;
    }
    if (!ParseSimScript(source, actions, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace Qorlu
