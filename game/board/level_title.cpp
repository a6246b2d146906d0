// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/level_title.h"

#include "game/app/text_fit.h"

namespace Qorlu {

namespace {

constexpr const wchar_t* kCut = L"...";

}  // namespace

// Keeps the whole title when it fits, or when no font came back. Otherwise it drops characters,
// and any trailing spaces, from the end until the rest plus "..." fits: "Long Walk" may become
// "Long...", never "Long ...". If nothing fits, the result is just "...".
FittedLine FitLevelTitle(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& title, int room) {
    Font* used = FontForLine(font, smaller, title, room);
    if (!used || TextWidth(used, title) <= room) return {used, title};
    std::wstring kept = title;
    while (!kept.empty() && (kept.back() == L' ' || TextWidth(used, kept + kCut) > room)) kept.pop_back();
    return {used, kept + kCut};
}

}  // namespace Qorlu
