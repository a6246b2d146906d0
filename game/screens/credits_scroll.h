// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credits' crawl: lines move up by a hundredth of a line per update and
// come in again from the bottom once the last one has left the top.

namespace Qorlu {

class CreditsScroll {
public:
    static constexpr float kLineHeight = 25.0f;
    static constexpr float kStartPosition = 21.8f;  // lines below the dialog's top
    static constexpr float kStepLines = 0.01f;
    // The last line must climb this far above the dialog's top before the
    // text starts over.
    static constexpr float kExitY = -5.0f;

    CreditsScroll(int lineCount, int dialogHeight);

    void Advance();
    // Top of line i, in dialog coordinates.
    float LineY(int i) const { return (position + float(i)) * kLineHeight; }
    float Position() const { return position; }

private:
    float position = kStartPosition;
    int lineCount;
    int dialogHeight;
};

}  // namespace Qorlu
