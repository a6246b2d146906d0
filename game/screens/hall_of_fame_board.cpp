// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/hall_of_fame_board.h"

#include <algorithm>

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/hall_of_fame_rows.h"
#include "game/screens/hall_of_fame_tutorial.h"
#include "game/screens/image_button.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/hall_of_fame_menuparts/";
// Joins the parts folder and a picture name, so "hof_field" becomes
// "images/mainmenu/hall_of_fame_menuparts/hof_field".
std::string PartPath(const char* name) { return std::string(kParts) + name; }

constexpr const char* kShowSound = "sounds/interface/013_game_field_show";
constexpr const char* kHideSound = "sounds/interface/014_game_field_hide";
constexpr const char* kClickSound = "sounds/interface/011_stone_button_click";
constexpr const char* kSparkleSound = "sounds/interface/049_hall_of_fame_score";
}  // namespace

CHallOfFameBoard::CHallOfFameBoard(const std::string& boardPath) : CBaseBoard(boardPath) {
    // From the end story the melody plays on, and the moment belongs to the
    // new entry rather than to an explanation.
    const bool fromMenu = gApp->LastScreenShown() == LastScreen::Menu;
    if (!fromMenu) gApp->PlayMusic(kMelody);
    // The explanation is offered only on a visit from the menu whose medal list under key -1 is
    // still empty; Arrive adds the mark under that same key, so every later visit finds the list
    // non-empty.
    tutorialOffered = fromMenu && gApp->Profiles().Medals(-1).empty();

    background = gApp->GetCachedImage("images/mainmenu/menuparts/background_00");
    panel = gApp->GetCachedImage(PartPath("hof_field"));
    highlight = gApp->GetCachedImage(PartPath("hof_result_line"));
    awardsLine = gApp->GetCachedImage(PartPath("hof_awards_line"));
    // kFaceDown gives the button its normal, "_over" and "_down" pictures, sized to the normal
    // one.
    backButton = MakeImageButton(kBackButton, this, PartPath("button_in_main_menu"), kFaceDown);
    AddChild(backButton);
    // Placed at once so the button starts with the panel at kHidden, off screen.
    PlaceBackButton();
}

CHallOfFameBoard::~CHallOfFameBoard() {
    RemoveChild(backButton);
    // The button was added as a child in the constructor and is owned here; it is removed from the
    // children before it is deleted.
    delete backButton;
}

// A new entry is one added in this run whose row has not glittered yet.
bool CHallOfFameBoard::HasNewEntry() const { return gApp->Profiles().HasLastHallOfFameEntry(); }

void CHallOfFameBoard::OnMouseDown(int /*x*/, int /*y*/, int /*button*/, int /*clicks*/) {
    // A click anywhere on the board matters only while the explanation is open; otherwise it does
    // nothing.
    if (tutorial) tutorial->OnClick();
}

void CHallOfFameBoard::OnButtonRelease(int id) {
    // After leaving has begun, further presses are ignored, so the click and hide sounds play only
    // once.
    if (id != kBackButton || leaving) return;
    // The explanation is modal: the click is its own.
    if (tutorial) {
        tutorial->OnClick();
        return;
    }
    gApp->PlaySoundByName(kClickSound);
    gApp->PlaySoundByName(kHideSound);
    // From now on Update runs Leave on every step instead of Enter.
    leaving = true;
}

// Escape closes the explanation when it is open, else leaves as the back button does.
void CHallOfFameBoard::OnKeyDown(int key) {
    if (key != KEYCODE_ESCAPE || leaving) return;
    if (tutorial) {
        tutorial->Close();
        return;
    }
    OnButtonRelease(kBackButton);
}

void CHallOfFameBoard::Update() {
    CBaseBoard::Update();
    // While the application is inactive the panel, the explanation, the darkening and the sparkle
    // all stand still.
    if (!gApp->IsActive()) return;
    // Update returns true once the explanation has faded out, and only then is it deleted.
    if (tutorial && tutorial->Update()) tutorial.reset();
    // With the explanation open the darkening climbs by 2.3 per update to 110, about 48 updates;
    // once it is gone it falls back to 0 at the same rate.
    darkening = std::clamp(darkening + (tutorial ? kDarkeningStep : -kDarkeningStep), 0.0f, kDarkeningMax);

    // The row is looked up on each update until one is found; FindRow gives -1 for an entry
    // outside the ten, so the search repeats while a new entry remains.
    if (highlightedRow < 0 && HasNewEntry())
        highlightedRow = HallOfFameRows::FindRow(gApp->Profiles().HallOfFame(), gApp->Profiles().LastHallOfFameEntry());
    if (leaving) {
        Leave();
        return;  // the board may be gone
    }
    Enter();
    // The sparkle advances only while the panel is fully down at offset 0.
    if (offset == 0.0f) sparkle.Advance();
    PlaceBackButton();
}

void CHallOfFameBoard::Enter() {
    // An offset of 0 means the panel is fully down and has nothing left to move.
    if (offset >= 0.0f) return;
    // The show sound plays only on the first step, while the offset still stands at kHidden.
    if (offset <= kHidden) gApp->PlaySoundByName(kShowSound);
    // From -600 at 3 pixels per update the panel arrives after 200 updates; min makes the last
    // step land on exactly 0, which the equality tests rely on.
    offset = std::min(0.0f, offset + kEnterSpeed);
    // Arrive therefore runs on exactly one update, the one that lands on 0.
    if (offset == 0.0f) Arrive();
}

void CHallOfFameBoard::Arrive() {
    // The explanation comes first: when it is offered, the new entry's sparkle is not started
    // here.
    if (tutorialOffered) {
        tutorial = std::make_unique<CHallOfFameTutorial>();
        // The mark is stored as soon as the explanation opens, so it counts as seen even if the
        // player closes it early.
        gApp->Profiles().AddMedal(kTutorialKey, kTutorialMark);
    } else if (HasNewEntry()) {
        StartSparkle();
    }
}

void CHallOfFameBoard::StartSparkle() {
    ProfileManager& profiles = gApp->Profiles();
    const HallOfFameEntry& last = profiles.LastHallOfFameEntry();
    // An entry that did not make the ten has no row to light up.
    const int row = HallOfFameRows::FindRow(profiles.HallOfFame(), last);
    if (row >= 0) {
        highlightedRow = row;
        sparkle.Clear();
        HallOfFameRows::AddSparkle(sparkle, *gApp->GetFont(kFontSimpleMed), row, last);
        gApp->PlaySoundByName(kSparkleSound);
    }
    // The last name is cleared even when the entry found no row to light up.
    profiles.ClearHallOfFameLastName();
}

void CHallOfFameBoard::Leave() {
    // The leave speed grows by 0.04 per update up to 3, so the panel starts slowly and reaches
    // full speed after 75 updates.
    leaveSpeed = std::min(kLeaveMaxSpeed, leaveSpeed + kLeaveAcceleration);
    offset = std::max(kHidden, offset - leaveSpeed);
    PlaceBackButton();
    // Until the panel is fully up at kHidden, nothing else happens.
    if (offset > kHidden) return;
    // The screen fade is started once; later updates wait for it to go idle and then load the main
    // menu.
    if (!fadeStarted) {
        GetScreenFade().StartFadeOut();
        fadeStarted = true;
    } else if (GetScreenFade().IsIdle()) {
        gApp->LoadBoard(kMainMenuPath, false);
    }
}

void CHallOfFameBoard::PlaceBackButton() {
    // The button is centred on x 400 and rides 520 pixels below the panel's top, so at kHidden it
    // sits at y -80, off screen.
    backButton->SetBounds(400 - backButton->width / 2, int(offset) + kBackButtonY, backButton->width,
                          backButton->height);
}

void CHallOfFameBoard::DrawHeadings(Graphics& g) {
    using namespace HallOfFameRows;
    Font* font = gApp->GetFont(kFontSimpleSmall);
    Font* figures = gApp->GetFont(kFontSimpleMed);
    const float y = offset + kHeadingBaseline;
    DrawTextAt(g, font, gApp->GetText(kFirstHeadingText), kNameX, y, kInkOnPaper);
    DrawTextCentred(g, font, gApp->GetText(kFirstHeadingText + 1), kScoresCentreX, y, kInkOnPaper);
    // Over the medal counts, which stand left-aligned and mostly one digit wide.
    const float digit = float(TextWidth(figures, L"0"));
    for (int m = 0; m < 3; ++m)
        DrawTextCentred(g, font, gApp->GetText(kFirstHeadingText + 2 + m), kMedalX[m] + digit / 2, y, kInkOnPaper);
}

void CHallOfFameBoard::DrawRows(Graphics& g) {
    using namespace HallOfFameRows;
    Font* font = gApp->GetFont(kFontSimpleMed);
    const std::vector<HallOfFameEntry>& table = gApp->Profiles().HallOfFame();
    for (int i = 0; i < kCount; ++i) {
        const float y = offset + Baseline(i);
        // All ten rows are always drawn; those beyond the table's length show only the empty text,
        // centred.
        if (i >= int(table.size())) {
            DrawTextCentred(g, font, gApp->GetText(kEmptyText), kEmptyCentreX, y, kInkOnPaper);
            continue;
        }
        const HallOfFameEntry& entry = table[size_t(i)];
        // The award line is drawn only under rows that hold an entry, before their text.
        if (awardsLine) g.DrawImageF(awardsLine, kAwardsLineX, offset + LineTop(i));
        DrawTextAt(g, font, RankAndName(i, entry), kNameX, y, kInkOnPaper);
        DrawTextCentred(g, font, std::to_wstring(entry.scores), kScoresCentreX, y, kInkOnPaper);
        const int medals[3] = {entry.gold, entry.silver, entry.bronze};
        for (int m = 0; m < 3; ++m) DrawTextAt(g, font, std::to_wstring(medals[m]), kMedalX[m], y, kInkOnPaper);
    }
    // The sparkle's records hold positions relative to the panel, so the offset is passed in to
    // move them with it.
    sparkle.Draw(g, *font, offset);
}

void CHallOfFameBoard::Draw(Graphics* g) {
    CBaseBoard::Draw(g);
    if (background) g->DrawImage(background, 0, 0);
    if (panel) g->DrawImageF(panel, 0.0f, offset);
    // The highlight is drawn before the headings and rows, so the text stays on top of it.
    if (highlightedRow >= 0 && highlight)
        g->DrawImageF(highlight, HallOfFameRows::kHighlightX, offset + HallOfFameRows::LineTop(highlightedRow));
    DrawHeadings(*g);
    DrawRows(*g);
}

void CHallOfFameBoard::DrawOverlay(Graphics* g) {
    CBaseBoard::DrawOverlay(g);
    // The darkening uses the screen fade's drawing at its current alpha, under the explanation and
    // over the rest of the board.
    if (darkening > 0.0f) GetScreenFade().DrawWithAlpha(g, darkening);
    if (tutorial) tutorial->Draw(*g);
}

void CHallOfFameBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Field("panel_offset", double(offset));
    json.Field("leaving", leaving);
    json.Field("highlighted_row", highlightedRow);
    json.Field("tutorial_offered", tutorialOffered);
    json.Field("tutorial_shown", tutorial != nullptr);
    // The page index is written only while the explanation exists.
    if (tutorial) json.Field("tutorial_page", tutorial->PageIndex());
    json.Field("darkening", double(darkening));
    json.Field("sparkle_records", int(sparkle.Records().size()));
}

}  // namespace Qorlu
