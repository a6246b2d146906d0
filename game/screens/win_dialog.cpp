// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/win_dialog.h"

#include <algorithm>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/dialog_paper.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
// These are text ids and baselines for the lines drawn by DrawContent.
constexpr int kHeaderText = 30, kHeaderY = 40;
constexpr int kLinesText = 31, kLinesY = 65;
constexpr int kAwardsText = 34, kAwardsY = 164;
constexpr int kScoreY = 113;
// An award icon's cell, the room kept between the description and what lies
// above and below it, its margin from the paper's sides, and the mark under
// the icon it describes.
constexpr int kIconCell = kAwardIconCell, kDescriptionGap = 10, kDescriptionMargin = 24;
// The mark is a 40 by 3 bar at the foot of the described icon's cell.
constexpr int kMarkWidth = 40, kMarkHeight = 3;
}  // namespace

CWinDialog::CWinDialog(Image* backgroundImage, ResultDialogActions* openerActions)
    : CPaperDialog(backgroundImage, kDialogWin), actions(openerActions) {
    PlaceBottomButton(*this, AddImageButton(kOkButton, "images/mainmenu/statistic_menuparts/button_ok"));
}

CWinDialog::~CWinDialog() {
    // A dialog torn down with its board must not leave the tick looping.
    if (scoreSoundOn && gApp) gApp->StopScoreSound(0);
}

CWinDialog* CWinDialog::Open(int level, int score, const PlayCounters& counters, ResultDialogActions* actions) {
    // The level is recorded as won before the dialog exists. Setup then records score and medal,
    // and the earned awards follow, so the medal, if any, comes first in awards.
    RecordLevelWon(gApp->Profiles(), level);
    auto* dialog = new CWinDialog(gApp->GetCachedImage(kBackground), actions);
    // The medal grade is the number of lives left.
    dialog->Setup(level, score, counters.lives);
    for (const std::string& mark : EarnedAwards(counters)) dialog->AddAward(mark);
    dialog->Present();
    return dialog;
}

void CWinDialog::Setup(int levelNumber, int levelScore, int medalGrade) {
    level = levelNumber;
    score = levelScore;
    const std::string medal = RecordLevelResult(gApp->Profiles(), level, score, medalGrade);
    // An empty medal means none was earned, and awards then starts with the earned awards.
    if (!medal.empty()) awards.push_back(medal);
}

void CWinDialog::AddAward(const std::string& mark) {
    awards.push_back(mark);
    // The mark is recorded against level, so Setup must have set level before AddAward runs.
    RecordAward(gApp->Profiles(), level, mark);
}

// --- Update ------------------------------------------------------------------

void CWinDialog::OnPaperUpdate() {
    // The described slot follows the mouse even during the fade-in.
    UpdateDescribed();
    if (!Fade().IsShown()) return;
    if (!count.IsStarted()) {
        count.Start();
        gApp->StartScoreSound(0);
        scoreSoundOn = true;
    }
    // On the update where Advance reports true, the tick stops; the reveals start on later
    // updates.
    if (count.Advance()) {
        gApp->StopScoreSound(0);
        scoreSoundOn = false;
    } else if (count.IsDone() && revealed < awards.size() && ++revealTicks >= kRevealUpdates) {
        revealTicks = 0;
        RevealNext();
    }
}

void CWinDialog::RevealNext() {
    ++revealed;
    // Each reveal plays the medal sound once.
    PlaySoundByName(kMedalShowSound);
}

void CWinDialog::OnEscape() {
    // If anything is still running, the first press completes it and the second closes; otherwise
    // one press closes.
    if (!AllShown()) OnPaperButton(kOkButton);
    OnPaperButton(kOkButton);
}

void CWinDialog::OnPaperButton(int id) {
    if (id != kOkButton) return;
    if (AllShown()) {
        Close();
        return;
    }
    // OK while running finishes the count, stops the tick and reveals every remaining award at
    // once with a single medal sound.
    count.Complete();
    if (scoreSoundOn) {
        gApp->StopScoreSound(0);
        scoreSoundOn = false;
    }
    if (revealed < awards.size()) {
        revealed = awards.size();
        PlaySoundByName(kMedalShowSound);
    }
}

void CWinDialog::OnFadedOut() {
    // With no actions given, the fade-out triggers nothing.
    if (actions) actions->StartLevelEnd();
}

// --- Description -------------------------------------------------------------

bool CWinDialog::MouseOverSlot(int slot) const {
    const WidgetManager* m = gApp->GetWidgetManager();
    // The last mouse position is turned into dialog coordinates by subtracting the dialog's
    // position.
    const int mx = m->lastMouseX - x, my = m->lastMouseY - y;
    const Point at = kAwardSlots[slot];
    // The cell includes its left and top edges but not its right and bottom ones.
    return mx >= at.x && my >= at.y && mx < at.x + kIconCell && my < at.y + kIconCell;
}

void CWinDialog::UpdateDescribed() {
    // Only revealed awards within the slot count can be described. The default is the one revealed
    // last, or -1 before any reveal.
    const int shown = int(std::min(revealed, size_t(kAwardSlotCount)));
    int next = shown - 1;
    for (int slot = 0; slot < shown; ++slot)
        if (MouseOverSlot(slot)) next = slot;
    // The dialog is repainted only when the described slot changes.
    if (next == described) return;
    described = next;
    Invalidate();
}

// Right under the row of icons in use, so that the text stands near what it
// speaks of.
Rect CWinDialog::DescriptionRect() const {
    const ButtonWidget* ok = FindButton(kOkButton);
    // Without an OK button, the area runs down to the dialog's height.
    return DescriptionArea(awards.size(), width, ok ? ok->y : height);
}

Rect CWinDialog::DescriptionArea(size_t awardCount, int dialogWidth, int okTop) {
    // The award count is clamped to 1..kAwardSlotCount, so zero awards still measures from slot 0.
    // With 3 awards the top is slot 2's y plus kIconCell plus 10.
    const int lastIcon = int(std::min(std::max<size_t>(awardCount, 1), size_t(kAwardSlotCount))) - 1;
    const int top = kAwardSlots[lastIcon].y + kIconCell + kDescriptionGap;
    const int bottom = okTop - kDescriptionGap;
    // The height is never negative, even when the OK button sits above the computed top.
    return Rect(kDescriptionMargin, top, dialogWidth - 2 * kDescriptionMargin, std::max(0, bottom - top));
}

// --- Drawing -----------------------------------------------------------------

void CWinDialog::DrawContent(Graphics* g) {
    const float centre = float(width) / 2.0f;
    DrawResultText(*g, gApp->GetText(kHeaderText), centre, kHeaderY);
    DrawResultText(*g, gApp->GetText(kLinesText), centre, kLinesY);
    DrawResultText(*g, gApp->GetText(kAwardsText), centre, kAwardsY);
    DrawResultText(*g, std::to_wstring(ShownScore()), centre, kScoreY);
    // Only the first `revealed` awards are drawn.
    DrawAwardIcons(*g, awards, revealed);
    DrawDescription(*g);
}

void CWinDialog::DrawDescription(Graphics& g) {
    // The bound check guards against a described slot that has no award.
    if (described < 0 || size_t(described) >= awards.size()) return;
    const Point icon = kAwardSlots[described];
    g.PushState();
    g.SetColor(kInkOnPaper);
    // The mark is centred under the icon: x = icon.x + (kIconCell - 40) / 2, in the cell's bottom
    // 3 rows.
    g.FillRect(icon.x + (kIconCell - kMarkWidth) / 2, icon.y + kIconCell - kMarkHeight, kMarkWidth, kMarkHeight);
    g.PopState();
    const int textId = AwardTextId(awards[size_t(described)]);
    // An award with no known text gets the mark but no description.
    if (textId < 0) return;
    Font* font = gApp->GetFont(kFontSimpleSmall);
    if (!font) return;
    const Rect area = DescriptionRect();
    // Starting at area.y plus the ascent puts the first line's top at the area's top. Each
    // following line adds the font's spacing plus kDescriptionLineGap (5).
    float baseline = float(area.y + font->GetAscent());
    // The text is wrapped to the area's width and centred on the dialog.
    for (const std::wstring& line : FitLines(font, gApp->GetText(textId), area.width)) {
        DrawTextCentred(g, font, line, float(width) / 2.0f, baseline, kInkOnPaper);
        baseline += float(font->GetLineSpacing() + kDescriptionLineGap);
    }
}

void CWinDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Field("level", level);
    json.Field("score", score);
    json.Field("shown_score", ShownScore());
    json.Field("counting", IsCounting());
    json.Key("awards").BeginArray();
    for (const std::string& mark : awards) json.String(mark);
    json.EndArray();
    json.Field("revealed_awards", int(revealed));
    json.Field("described_award",
               described >= 0 && size_t(described) < awards.size() ? awards[size_t(described)] : std::string());
    const Rect area = DescriptionRect();
    // The description area is written in screen coordinates, offset by the dialog's position.
    json.Key("description").BeginArray().Int(x + area.x).Int(y + area.y).Int(area.width).Int(area.height).EndArray();
    WriteControl(json, "ok_button", FindButton(kOkButton));
}

}  // namespace Qorlu
