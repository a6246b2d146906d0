// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/achievements_dialog.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/award_tip.h"
#include "game/screens/result_parts.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
// Each kind's index picks both its name here and its column in kColumnRight; MarkOf joins that
// name with a grade into the mark the profile stores.
constexpr const char* kKindNames[CAchivmentsDialog::kKinds] = {"level",       "rich_man", "spell_master",
                                                               "bees_hunter", "ice_lord", "unlocker"};
constexpr const char* kGradeNames[CAchivmentsDialog::kGrades] = {"gold", "silver", "bronze"};
// These are the right edges of each column's count text and the baselines of each grade's row, in
// dialog coordinates.
constexpr int kColumnRight[CAchivmentsDialog::kKinds] = {103, 200, 295, 390, 486, 581};
constexpr int kRowY[CAchivmentsDialog::kGrades] = {142, 222, 302};
// A medal's cell on the paper: the medal left of its count, from the
// count's right edge and baseline.
constexpr int kCellLeft = 86, kCellRight = 4, kCellAbove = 34, kCellBelow = 12;
}  // namespace

CAchivmentsDialog::CAchivmentsDialog(Image* background) : CPaperDialog(background, kDialogAchievements) {
    ButtonWidget* back = AddImageButton(kBackButton, "images/mainmenu/hall_of_fame_menuparts/button_back");
    // The back button is centred horizontally, with its bottom 30 pixels above the paper's lower
    // edge.
    PlaceCentred(back, height - back->height - 30);
}

CAchivmentsDialog* CAchivmentsDialog::Open() {
    auto* dialog = new CAchivmentsDialog(gApp->GetCachedImage(kBackground));
    // The dialog is shown as soon as it is made; no caller setup is needed between construction
    // and Present.
    dialog->Present();
    return dialog;
}

std::string CAchivmentsDialog::MarkOf(int kind, int grade) {
    // Kind 1 with grade 1 gives "award_rich_man_silver".
    return std::string("award_") + kKindNames[kind] + "_" + kGradeNames[grade];
}

int CAchivmentsDialog::CountOf(int kind, int grade) { return gApp->Profiles().CountMedal(MarkOf(kind, grade)); }

Rect CAchivmentsDialog::CellRect(int kind, int grade) {
    // For kind 0 and grade 0, the right edge 103 and baseline 142 give a cell at x 17, y 108, 90
    // wide and 46 high.
    return Rect(kColumnRight[kind] - kCellLeft, kRowY[grade] - kCellAbove, kCellLeft + kCellRight,
                kCellAbove + kCellBelow);
}

TooltipWords CAchivmentsDialog::MedalWords(int kind, int grade) {
    TooltipWords words = AwardWords(MarkOf(kind, grade));
    const int count = CountOf(kind, grade);
    // The space is added only when the award has its own words, so a count alone has no leading
    // space.
    if (!words.text.empty()) words.text += L" ";
    words.text += count > 0 ? FormatWithNumber(gApp->GetText(kWonTimesText), count) : gApp->GetText(kNotWonText);
    return words;
}

void CAchivmentsDialog::OnPaperUpdate() {
    // While the dialog is not fully shown, the tip is hidden and hovering is ignored.
    if (!Fade().IsShown()) {
        medalTip.Hide();
        return;
    }
    const WidgetManager* m = gApp->GetWidgetManager();
    // The mouse position is shifted into dialog coordinates, the same space CellRect uses.
    const int mx = m->lastMouseX - x, my = m->lastMouseY - y;
    int underKind = -1, underGrade = -1;
    for (int kind = 0; kind < kKinds; ++kind)
        for (int grade = 0; grade < kGrades; ++grade)
            if (CellRect(kind, grade).Contains(mx, my)) underKind = kind, underGrade = grade;
    const bool under = underKind >= 0;
    const std::string key = under ? MarkOf(underKind, underGrade) : std::string();
    const float before = medalTip.Alpha();
    medalTip.KeepWithin(Rect(0, 0, width, height));
    medalTip.Update(key, under ? CellRect(underKind, underGrade) : Rect());
    // The words follow the medal the note has taken, not one it fades from.
    if (under && medalTip.Key() == key) tipKind = underKind, tipGrade = underGrade;
    // The dialog is redrawn only when the tip's alpha changes, not on every update.
    if (before != medalTip.Alpha()) Invalidate();
}

void CAchivmentsDialog::DrawContent(Graphics* g) {
    Font* font = gApp->GetFont(kFontSimpleMed);
    for (int kind = 0; kind < kKinds; ++kind)
        for (int grade = 0; grade < kGrades; ++grade)
            DrawTextRight(*g, font, std::to_wstring(CountOf(kind, grade)), float(kColumnRight[kind]),
                          float(kRowY[grade]));
    // tipKind and tipGrade still name the medal the tip last took, so a fading tip keeps its words
    // after the mouse has left.
    if (medalTip.IsShown()) medalTip.Draw(*g, ApplicationTooltipLook(), MedalWords(tipKind, tipGrade));
}

void CAchivmentsDialog::OnPaperButton(int id) {
    if (id == kBackButton) Close();
}

void CAchivmentsDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Key("counts").BeginObject();
    for (int kind = 0; kind < kKinds; ++kind)
        for (int grade = 0; grade < kGrades; ++grade) json.Field(MarkOf(kind, grade), CountOf(kind, grade));
    json.EndObject();
    WriteControl(json, "back_button", FindButton(kBackButton));
    json.Key("medal_tip").BeginObject();
    // A hidden tip reports an empty mark, while the stored kind and grade may still hold an older
    // cell.
    json.Field("mark", medalTip.IsShown() ? MarkOf(tipKind, tipGrade) : std::string());
    json.Field("alpha", double(medalTip.Alpha()));
    json.EndObject();
}

}  // namespace Qorlu
