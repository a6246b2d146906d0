// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's tooltip: once the mouse has rested a moment on something that
// can tell about itself (a spell button, a wall pocket, an award medal, a
// level marker on the map), a small paper note fades in beside it with a
// title and a line or two in ink, and fades out when the mouse leaves. The
// screens say what lies under the mouse each update and what its note
// says; the resting, fading, placing and drawing are the same everywhere.

#include <memory>
#include <string>

#include "framework/graphics/font.h"
#include "framework/graphics/geometry.h"
#include "game/app/place_beside.h"

namespace Qorlu {

class Graphics;
class Image;

struct TooltipWords {
    std::wstring title;
    std::wstring text;
};

// The pictures and fonts a tooltip is drawn with: the screens fetch them
// their own way (the level through its services).
struct TooltipLook {
    Image* frame = nullptr;  // "images/hud/dialogs/medals_help_frame"
    Font* titleFont = nullptr;
    Font* textFont = nullptr;
};

class Tooltip {
public:
    static constexpr const char* kFrame = "images/hud/dialogs/medals_help_frame";
    static constexpr int kRestUpdates = 35;  // the mouse rests this long before the note shows
    static constexpr float kFadeStep = 25.0f;
    // The title keeps this far from the note's sides; a longer one is
    // written in the smaller copy of its font.
    static constexpr int kTitleInset = 12;
    // The words stand below the title, from kTextTop of the note down, and
    // leave kTextBottom of paper under their last line.
    static constexpr int kTextTop = 40;
    static constexpr int kTextBottom = 16;

    // One update. `key` names what lies under the mouse (empty: nothing that
    // tells about itself), `spot` is its area on the screen. A note that is
    // still fading out keeps its spot until it is gone, so the next one
    // never jumps into its place half seen.
    void Update(const std::string& key, const Rect& spot);
    // At once, as when the screen stops taking the mouse (a dialog opens).
    void Hide();
    // The area the note stays inside, in the coordinates of its spots: the
    // whole screen unless a dialog keeps its notes on its own paper.
    void KeepWithin(const Rect& area) { bounds = area; }

    // What the note tells of (or fading out from); empty when none.
    const std::string& Key() const { return key; }
    const Rect& Spot() const { return spot; }
    float Alpha() const { return alpha; }
    bool IsShown() const { return alpha > 0; }

    // Where the note stands: beside its spot, within its bounds; as wide as
    // the frame picture and as tall as its words need (the frame's own
    // height at least: a taller note stretches the paper between the
    // frame's rims).
    Rect NoteRect(Graphics& g, const TooltipLook& look, const TooltipWords& words) const;
    void Draw(Graphics& g, const TooltipLook& look, const TooltipWords& words) const;

private:
    std::string key;
    Rect spot;
    Rect bounds = kWholeScreen;
    int rest = 0;
    float alpha = 0;
    mutable std::unique_ptr<Font> smallerTitle;  // made when a title first needs it
};

}  // namespace Qorlu
