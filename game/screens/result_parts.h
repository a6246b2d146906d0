// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the result and replay dialogs share: their texts, the six award
// slots, and the one-second count-up of a figure.

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/geometry.h"
#include "game/screens/paper_fade.h"

namespace Qorlu {

class ButtonWidget;
class Graphics;
class Widget;

// A game text in the dialogs font, white, centred on centreX at baseline y.
void DrawResultText(Graphics& g, const std::wstring& text, float centreX, float y);

// The same within a room: a line wider than it is written in the smaller
// copy of the font, made once and kept here by the dialog.
class ResultLines {
public:
    void Draw(Graphics& g, const std::wstring& text, float centreX, float y, int room);
    // A sentence wrapped within the room onto at most kMostLines lines from
    // baseline y down; in the smaller copy where it needs more.
    static constexpr int kMostLines = 2;
    void DrawWrapped(Graphics& g, const std::wstring& text, float centreX, float y, int room);
    // The font DrawWrapped writes the text in.
    Font* WrappedFont(const std::wstring& text, int room);

private:
    std::unique_ptr<Font> smaller;
};

// The text with every "%i" or "%d" replaced by the number and "%%" by "%".
// The pattern comes from the text file, so it is never handed to printf.
std::wstring FormatWithNumber(const std::wstring& pattern, int number);
// Minutes and two-digit seconds, "m:ss".
std::wstring FormatMinutesSeconds(int seconds);

// "waiting", "showing", "shown", "closing" or "closed", for the state dumps
// that scenario checks read.
const char* PaperStageName(PaperFade::Stage stage);

// Buttons at the bottom of a dialog, kBottomButtonMargin above its lower
// edge: one centred, or two side by side, each centred in its half.
inline constexpr int kBottomButtonMargin = 24;
void PlaceBottomButton(const Widget& dialog, ButtonWidget* button);
void PlaceBottomButtons(const Widget& dialog, ButtonWidget* left, ButtonWidget* right);

// Top-left corners of the award icons in dialog coordinates, each in a
// square cell of kAwardIconCell.
inline constexpr int kAwardSlotCount = 6;
inline constexpr int kAwardIconCell = 80;
inline constexpr Point kAwardSlots[kAwardSlotCount] = {{40, 177}, {120, 177}, {200, 177},
                                                       {40, 257}, {120, 257}, {200, 257}};
// The icons of the first `count` marks, one per slot; later marks and
// marks without an icon leave nothing.
void DrawAwardIcons(Graphics& g, const std::vector<std::string>& marks, size_t count);

// A figure shown rising from 0 to its value over one second of updates.
class CountUp {
public:
    static constexpr int kUpdates = 100;

    void Start() { started = true; }
    // One update; true on the update the count completes.
    bool Advance();
    // Jumps to the end; true when it had not finished yet.
    bool Complete();

    bool IsStarted() const { return started; }
    bool IsRunning() const { return started && ticks < kUpdates; }
    bool IsDone() const { return ticks >= kUpdates; }
    // value × elapsed fraction, truncated.
    int Shown(int value) const;

private:
    bool started = false;
    int ticks = 0;
};

}  // namespace Qorlu
