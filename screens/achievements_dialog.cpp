// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/achievements_dialog.h"

#include "app/game_app.h"
#include "app/json_writer.h"
#include "framework/graphics/memory_image.h"
#include "framework/fonts/image_font.h"
#include "framework/widgets/button_widget.h"
#include "profiles/profile_manager.h"
#include "screens/text_draw.h"

namespace Qorlu {

namespace {
// Indexed by the kind and grade loops and joined by MarkOf, e.g. kind 1, grade 1 gives
// "award_rich_man_silver"; the order must match kColumnRight and kRowY.
constexpr const char* kKindNames[CAchivmentsDialog::kKinds] = {"level",       "rich_man", "spell_master",
                                                               "bees_hunter", "ice_lord", "unlocker"};
constexpr const char* kGradeNames[CAchivmentsDialog::kGrades] = {"gold", "silver", "bronze"};
// Cell (kind, grade) is drawn right-aligned at (kColumnRight[kind], kRowY[grade]) in the space
// DrawContent draws in.
constexpr int kColumnRight[CAchivmentsDialog::kKinds] = {103, 200, 295, 390, 486, 581};
constexpr int kRowY[CAchivmentsDialog::kGrades] = {142, 222, 302};
}  // namespace

CAchivmentsDialog::CAchivmentsDialog(Image* background) : CPaperDialog(background, kDialogAchievements) {
    ButtonWidget* back = AddImageButton(kBackButton, "images/mainmenu/hall_of_fame_menuparts/button_back");
    // The button stands 30 units above the dialog's foot: for a 400-high dialog and a 50-high
    // button, y is 320.
    PlaceCentred(back, height - back->height - 30);
}

CAchivmentsDialog* CAchivmentsDialog::Open() {
    auto* dialog = new CAchivmentsDialog(gApp->GetCachedImage(kBackground));
    dialog->Present();
    return dialog;
}

std::string CAchivmentsDialog::MarkOf(int kind, int grade) {
    return std::string("award_") + kKindNames[kind] + "_" + kGradeNames[grade];
}

// Read from the profile on each call, not cached, so drawing and WriteState show the active
// player's current counts.
int CAchivmentsDialog::CountOf(int kind, int grade) { return gApp->Profiles().CountMedal(MarkOf(kind, grade)); }

void CAchivmentsDialog::DrawContent(Graphics* g) {
    Font* font = gApp->GetFont(kFontSimpleMed);
    // Eighteen cells, six kinds by three grades, each redrawn with its current count.
    for (int kind = 0; kind < kKinds; ++kind)
        for (int grade = 0; grade < kGrades; ++grade)
            DrawTextRight(*g, font, std::to_wstring(CountOf(kind, grade)), float(kColumnRight[kind]),
                          float(kRowY[grade]));
}

void CAchivmentsDialog::OnPaperButton(int id) {
    if (id == kBackButton) Close();
}

void CAchivmentsDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Key("counts").BeginObject();
    // Each cell becomes a field keyed by its mark, e.g. "award_ice_lord_gold", holding the same
    // count the dialog draws.
    for (int kind = 0; kind < kKinds; ++kind)
        for (int grade = 0; grade < kGrades; ++grade) json.Field(MarkOf(kind, grade), CountOf(kind, grade));
    json.EndObject();
    WriteControl(json, "back_button", FindButton(kBackButton));
}

}  // namespace Qorlu
