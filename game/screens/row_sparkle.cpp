// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/row_sparkle.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace Qorlu {

// The phase is taken as given, so a whole-text record can start already lit, or below 0 to wait.
void RowSparkle::AddWhole(const std::wstring& text, float x, float y, float phase) {
    records.push_back(Record{text, x, y, phase, 1});
}

void RowSparkle::AddCharacters(Font& font, const std::wstring& text, float x, float y) {
    for (wchar_t ch : text) {
        // The stagger counts every record already held, earlier rows included, so record n starts
        // at -0.3n and takes 10n updates to reach 0. For example, the third record (n = 2) starts
        // at -0.6 and lights after 20 updates.
        records.push_back(Record{std::wstring(1, ch), x, y, kStagger * float(records.size()), 1});
        x += float(font.CharWidth(ch));
    }
}

void RowSparkle::Advance() {
    for (Record& r : records) {
        r.phase += kPhaseStep * float(r.direction);
        if (r.phase > kMaxPhase) r.phase = kMaxPhase;
        // Only a rising record flips, so the phase is capped at kMaxPhase but never floored. A
        // record added above 1 falls from 3 and stays at full strength until it drops below 1, and
        // a fallen record keeps sinking and stays skipped.
        if (r.direction > 0 && r.phase >= 1.0f) r.direction = -1;
    }
}

void RowSparkle::Draw(Graphics& g, Font& font, float dy) const {
    g.PushState();
    g.SetDrawMode(DRAWMODE_ADDITIVE);
    g.SetFont(&font);
    for (const Record& r : records) {
        if (r.phase <= 0) continue;
        const float strength = r.phase < 1.0f ? r.phase : 1.0f;
        g.SetColor(Color(255, 255, 255, int(strength * 255.0f)));
        // Drawing twice in additive mode doubles the brightness the alpha alone would give.
        for (int pass = 0; pass < 2; ++pass) g.DrawString(r.text, r.x, r.y + dy);
    }
    g.PopState();
}

}  // namespace Qorlu
