// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glitter that runs along a freshly entered row of a results table: one
// record per character, each lighting up a tenth of a second after the one
// before it, brightening over a third of a second and fading over the next.

#include <string>
#include <vector>

namespace Qorlu {

class Font;
class Graphics;

class RowSparkle {
public:
    static constexpr float kPhaseStep = 0.03f;  // per update
    static constexpr float kStagger = -0.3f;    // phase of record n is n times this
    static constexpr float kMaxPhase = 3.0f;

    struct Record {
        std::wstring text;
        float x = 0;
        float y = 0;
        float phase = 0;
        int direction = 1;  // 1 rising, -1 falling
    };

    // One record for the whole text, at the phase given.
    void AddWhole(const std::wstring& text, float x, float y, float phase);
    // One record per character, placed by the font's character widths.
    void AddCharacters(Font& font, const std::wstring& text, float x, float y);
    void Advance();
    // Additively, each record twice, at (x, y + dy).
    void Draw(Graphics& g, Font& font, float dy) const;
    void Clear() { records.clear(); }
    const std::vector<Record>& Records() const { return records; }

private:
    std::vector<Record> records;
};

}  // namespace Qorlu
