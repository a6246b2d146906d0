// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of a player's own level on its side panel, where a campaign
// level has its number and the word "level": one line within the panel's
// room, in the panel's font or, by the game's rule for long lines, its
// smaller copy; a name longer than even that is cut short with "...", so
// that it never runs over the panel's rim.

#include <memory>
#include <string>

namespace Qorlu {

class Font;

struct FittedLine {
    Font* font = nullptr;
    std::wstring text;
};

// `smaller` keeps the smaller copy of `font` when it is used.
FittedLine FitLevelTitle(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& title, int room);

}  // namespace Qorlu
