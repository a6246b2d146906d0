/*
 * Shows the result of a won level. Open records the win, the medal the lives earned and each extra
 * award in the active profile before presenting the dialog. Once the fade-in is done,
 * OnPaperUpdate counts the score up under a looping tick sound, then reveals the awards one at a
 * time. An OK press while any of that is unfinished skips to the end; once AllShown holds, OK
 * closes. Hovering a revealed award fades in its description frame, drawn as a deferred overlay,
 * and after the fade-out the opener's actions start the level's end.
 */
#include "screens/win_dialog.h"

#include "app/game_app.h"
#include "app/json_writer.h"
#include "app/paper_note.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "profiles/profile_manager.h"

namespace Qorlu {

namespace {
// Text ids and baselines of the three fixed lines; the score's baseline lies between the lines
// text and the awards heading.
constexpr int kHeaderText = 30, kHeaderY = 40;
constexpr int kLinesText = 31, kLinesY = 65;
constexpr int kAwardsText = 34, kAwardsY = 164;
constexpr int kScoreY = 113;

// Moves value by step and clamps it into [0, 1]: 0.95 with a step of 0.1 gives 1, and 0.05 with a
// step of -0.1 gives 0.
float Approach01(float value, float step) {
    value += step;
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}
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
    // The profile is updated when the dialog opens: RecordLevelWon here, the level result in
    // Setup, and each award in AddAward.
    RecordLevelWon(gApp->Profiles(), level);
    auto* dialog = new CWinDialog(gApp->GetCachedImage(kBackground), actions);
    // counters.lives is passed as the medal grade, so the lives left choose the medal
    // RecordLevelResult returns.
    dialog->Setup(level, score, counters.lives);
    // Setup must run first: it sets level, which AddAward records each award against, and puts any
    // medal at the front of awards.
    for (const std::string& mark : EarnedAwards(counters)) dialog->AddAward(mark);
    dialog->Present();
    return dialog;
}

void CWinDialog::Setup(int levelNumber, int levelScore, int medalGrade) {
    level = levelNumber;
    score = levelScore;
    const std::string medal = RecordLevelResult(gApp->Profiles(), level, score, medalGrade);
    // An empty mark means this result earned no medal, so awards may hold only the extra awards or
    // nothing.
    if (!medal.empty()) awards.push_back(medal);
}

void CWinDialog::AddAward(const std::string& mark) {
    awards.push_back(mark);
    RecordAward(gApp->Profiles(), level, mark);
}

// --- Update ------------------------------------------------------------------

void CWinDialog::OnPaperUpdate() {
    UpdateHover();
    // Nothing counts until the fade-in has finished; the hover update above still runs so alphas
    // can fade while hidden.
    if (!Fade().IsShown()) return;
    // The count and its looping sound start on the first shown update only; scoreSoundOn records
    // that the sound must be stopped later.
    if (!count.IsStarted()) {
        count.Start();
        gApp->StartScoreSound(0);
        scoreSoundOn = true;
    }
    // On the update where Advance reports true the sound stops and, through the else, nothing is
    // revealed; reveals begin on later updates.
    if (count.Advance()) {
        gApp->StopScoreSound(0);
        scoreSoundOn = false;
    } else if (count.IsDone() && revealed < awards.size() && ++revealTicks >= kRevealUpdates) {
        // revealTicks counts updates since the last reveal; each time it reaches kRevealUpdates
        // one more award is shown and the count restarts from 0.
        revealTicks = 0;
        RevealNext();
    }
}

void CWinDialog::RevealNext() {
    ++revealed;
    PlaySoundByName(kMedalShowSound);
}

void CWinDialog::OnPaperButton(int id) {
    if (id != kOkButton) return;
    // A press while the count or reveals are unfinished skips to the end instead of closing; only
    // a press after everything is shown closes.
    if (AllShown()) {
        Close();
        return;
    }
    count.Complete();
    if (scoreSoundOn) {
        gApp->StopScoreSound(0);
        scoreSoundOn = false;
    }
    if (revealed < awards.size()) {
        // All remaining awards appear at once, with a single medal sound rather than one per
        // award.
        revealed = awards.size();
        PlaySoundByName(kMedalShowSound);
    }
}

void CWinDialog::OnFadedOut() {
    // The opener's level-end step starts only after the fade-out, and only when actions were
    // given.
    if (actions) actions->StartLevelEnd();
}

// --- Hover -------------------------------------------------------------------

bool CWinDialog::MouseOverSlot(int slot) const {
    // An award without an icon path, or whose image can't be got, cannot be hovered.
    const std::string path = AwardIconPath(awards[size_t(slot)]);
    Image* icon = path.empty() ? nullptr : gApp->GetCachedImage(path);
    if (!icon) return false;
    const WidgetManager* m = gApp->GetWidgetManager();
    // The mouse position is made relative to the dialog's top-left, then tested against the slot's
    // icon rectangle, right and bottom edges excluded.
    const int mx = m->lastMouseX - x, my = m->lastMouseY - y;
    const Point at = kAwardSlots[slot];
    return mx >= at.x && my >= at.y && mx < at.x + icon->GetWidth() && my < at.y + icon->GetHeight();
}

void CWinDialog::UpdateHover() {
    const bool live = Fade().IsShown();
    for (int slot = 0; slot < kAwardSlotCount; ++slot) {
        // Only revealed slots, while the dialog is fully shown, count as hovered; every other slot
        // fades by kHoverStep per update.
        const bool over = live && size_t(slot) < revealed && MouseOverSlot(slot);
        const float before = hoverAlpha[slot];
        hoverAlpha[slot] = Approach01(before, over ? kHoverStep : -kHoverStep);
        // Repaint only when an alpha actually moved, so idle updates at 0 or 1 request nothing.
        if (hoverAlpha[slot] != before) Invalidate();
    }
}

// --- Drawing -----------------------------------------------------------------

void CWinDialog::DrawContent(Graphics* g) {
    const float centre = float(width) / 2.0f;
    DrawResultText(*g, gApp->GetText(kHeaderText), centre, kHeaderY);
    DrawResultText(*g, gApp->GetText(kLinesText), centre, kLinesY);
    DrawResultText(*g, gApp->GetText(kAwardsText), centre, kAwardsY);
    DrawResultText(*g, std::to_wstring(ShownScore()), centre, kScoreY);
    // Only the first revealed awards are drawn, so the icons appear as the reveal goes on.
    DrawAwardIcons(*g, awards, revealed);
}

void CWinDialog::Draw(Graphics* g) {
    CPaperDialog::Draw(g);
    // One overlay request covers all slots, so the loop stops at the first description still
    // visible.
    for (float alpha : hoverAlpha)
        if (alpha > 0.0f) {
            DeferOverlay(priority);
            return;
        }
}

void CWinDialog::DrawOverlay(Graphics* g) {
    // Slots still fading out are drawn too, as long as the slot holds an award.
    for (int slot = 0; slot < kAwardSlotCount; ++slot)
        if (hoverAlpha[slot] > 0.0f && size_t(slot) < awards.size()) DrawDescription(*g, slot);
}

void CWinDialog::DrawDescription(Graphics& g, int slot) {
    Image* frame = gApp->GetCachedImage(kHelpFrame);
    if (!frame) return;
    // The 0 to 1 hover alpha becomes a byte, e.g. 0.5 gives 127, shared by the frame tint and the
    // note text.
    const int alpha = int(hoverAlpha[slot] * 255.0f);
    const Rect at = AwardDescriptionRect(slot, frame->GetWidth(), frame->GetHeight());
    g.PushState();
    // Colorizing with white at that alpha fades the frame without changing its colours; PushState
    // and PopState keep the setting out of later drawing.
    g.SetColorizeImages(true);
    g.SetColor(Color(255, 255, 255, alpha));
    g.DrawImage(frame, at.x, at.y);
    g.PopState();
    const int textId = AwardTextId(awards[size_t(slot)]);
    // A negative text id means the award has no description, leaving just the frame.
    if (textId >= 0) DrawNote(g, gApp->GetFont(kFontDialogs), gApp->GetText(textId), at, alpha);
}

void CWinDialog::WriteState(JsonWriter& json) const {
    json.Field("stage", PaperStageName(Fade().GetStage()));
    json.Field("level", level);
    json.Field("score", score);
    json.Field("shown_score", ShownScore());
    json.Field("counting", IsCounting());
    json.Key("awards").BeginArray();
    for (const std::string& mark : awards) json.String(mark);
    json.EndArray();
    json.Field("revealed_awards", int(revealed));
}

}  // namespace Qorlu
