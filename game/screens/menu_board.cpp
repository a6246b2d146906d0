// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/menu_board.h"

#include <cstdio>
#include <cwchar>

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/meshes/mesh_animation.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/book_dialog.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/credits_dialog.h"
#include "game/screens/image_button.h"
#include "game/screens/options_dialog.h"
#include "game/screens/profile_dialogs.h"
#include "game/screens/survival_choice.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

// The chosen size is static, so it lasts across menu boards. It always indexes unlocked as size -
// 1.
int CMenuBoard::chosenSurvivalSize = SurvivalChoice::kSmall;

namespace {
constexpr const char* kMenu = "images/mainmenu/";
// Rest paths hang under kMenu: "profile_menuparts/welcome_player" becomes
// "images/mainmenu/profile_menuparts/welcome_player".
std::string MenuPath(const std::string& rest) { return kMenu + rest; }
constexpr const char* kElements = "images/mainmenu/main_menuparts/animated_elements/";

constexpr int kMainButtonX = 528;
constexpr int kMainButtonTop = 161;
constexpr int kMainButtonSpacing = 40;
constexpr int kSurvivalX = 518;
constexpr int kSurvivalNextX = 640;
constexpr int kDeskY = 72;
// The results panel slides in at a constant 3 a frame. It slides out starting from rest and gains
// 0.04 a frame up to that same 3.
constexpr float kResultsSpeed = 3.0f;
constexpr float kResultsAcceleration = 0.04f;
constexpr int kResultRows = 10;
constexpr float kRowTop = 141.0f;
// Row i of the results table stands at 141 + 40·i below the panel top, so row 2 stands at 221.
constexpr float kRowSpacing = 40.0f;
constexpr float kRankX = 61.0f, kNameX = 91.0f, kScoresX = 296.0f, kTimeX = 419.0f, kEmptyRowX = 265.0f;
// The highlight line for a row is drawn at 113 + 40·row, which is 28 above that row's text.
constexpr float kHighlightX = 45.0f, kHighlightTop = 113.0f;
constexpr float kWelcomeCentreX = 160.0f;
constexpr float kBookButtonY = 316.0f;  // under the welcome panel, leaving with it
// These are per-update steps of each cloud's phase, as a fraction of its image width. At 0.0001 a
// band goes round once every 10000 updates.
constexpr float kCloudSpeeds[3] = {0.00006f, 0.00008f, 0.0001f};

constexpr const char* kMenuMusic = "music/menu_theme.ogg";
constexpr const char* kRollIn = "sounds/interface/004_wood_button_roll_in";
constexpr const char* kRollOut = "sounds/interface/005_wood_button_roll_out";
constexpr const char* kPanelShow = "sounds/interface/013_game_field_show";
constexpr const char* kPanelHide = "sounds/interface/014_game_field_hide";
constexpr const char* kResultSparkle = "sounds/interface/049_hall_of_fame_score";

// Dialogs the menu darkens itself under.
constexpr int kDarkeningDialogs[] = {kDialogOptions, kDialogUserManager, kDialogCreateUser, kDialogDeleteUser,
                                     kDialogCredits, kDialogBook,        kDialogConfirm};

// "Quit the game?"
constexpr int kQuitQuestionText = 1302;

struct AnimationSpec {
    const char* file;
    const char* image;
    float x, y;
};
// Each entry's file gets ".anm" added and is loaded from kElements, together with its image of the
// given name; x and y are the animation's offset.
constexpr AnimationSpec kAnimations[4] = {
    {"liana", "liana", 437, 112},
    {"small_liana", "liana_small", 756, 154},
    {"grass", "grass", 80, 525},
    {"leaves", "leaves", 174, 30},
};

// Minutes are not wrapped into hours, and seconds are padded to two digits: 125 gives "2:05" and
// 3725 gives "62:05".
std::wstring FormatTime(int seconds) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%i:%.2i", seconds / 60, seconds % 60);
    return text;
}

// The rank text for a row, e.g. 3 becomes "3. ".
std::wstring FormatRank(int rank) { return std::to_wstring(rank) + L". "; }

// The welcome line before any player has a name: "Welcome, " with nothing
// after it would hang on its comma.
constexpr int kWelcomeNoNameText = 1306;
// Under "Locked" on a closed survival size: the level that opens it.
constexpr int kUnlockHintText = 1305;
// The hint stands this far below kDeskY, at y = 222.
constexpr int kUnlockHintBelowDesk = 150;

// Only one is subtracted, which is enough because every cloud step is far below 1.
float Wrap01(float phase) { return phase >= 1.0f ? phase - 1.0f : phase; }

constexpr int kUnattendedFrameMs = 33;

// What stands before the player's name on the welcome line.
std::wstring WelcomeText(const std::wstring& name) {
    // The text id depends only on whether the name is empty; the name itself is drawn or written
    // after this text.
    return gApp->GetText(name.empty() ? kWelcomeNoNameText : CMenuBoard::kWelcomeText);
}
}  // namespace

// The main buttons start at increasing offsets so that they roll in one after another, and the
// survival parts start out of view.
CMenuBoard::CMenuBoard(const std::string& boardPath)
    : CBaseBoard(boardPath),
      mainButtons(kMainButtonCount, SlideCascade::kRollInMark, 100.0f),
      survivalParts(kSurvivalPartCount, 500.0f, 100.0f) {
    gApp->PlayMusic(kMenuMusic);
    gApp->StopMusic2();
    // The plants, the title and the clouds move slowly: thirty frames a
    // second show them as smoothly as sixty while the player only looks.
    gApp->Pacer().SetUnattendedPace(this, kUnattendedFrameMs);

    // The first main button starts at 500 and each later one 100 further out, so they arrive
    // staggered.
    for (int i = 0; i < kMainButtonCount; ++i) mainButtons.SetOffset(i, 500.0f + 100.0f * float(i));
    survivalParts.PlaceOut();

    for (int i = 0; i < 4; ++i) {
        animations[i] = std::make_unique<MeshAnimation>(std::string(kElements) + kAnimations[i].file + ".anm");
        animations[i]->SetOffset(kAnimations[i].x, kAnimations[i].y);
        animationImages[i] = gApp->GetCachedImage(std::string(kElements) + kAnimations[i].image);
    }
    char name[128];
    for (int i = 0; i < 4; ++i) {
        // The %.2i pads the number, giving "mainmenu_background_layer_01" through "_04".
        std::snprintf(name, sizeof name, "main_menuparts/mainmenu_background_layer_%.2i", i + 1);
        layers[i] = gApp->GetCachedImage(MenuPath(name));
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "main_menuparts/mainmenu_background_cloud_%.2i", i + 1);
        clouds[i] = gApp->GetCachedImage(MenuPath(name));
    }
    welcomePanel = gApp->GetCachedImage(MenuPath("profile_menuparts/welcome_player"));
    resultsPanel = gApp->GetCachedImage(MenuPath("survival_menuparts/best_results_menu"));
    resultLine = gApp->GetCachedImage(MenuPath("survival_menuparts/surv_result_line"));

    const char* mainNames[kMainButtonCount] = {"button_adventure", "button_survival", "button_my_levels",
                                               "button_workshop",  "button_hallfame", "button_options",
                                               "button_credits",   "button_quit"};
    // The button id is its slot in buttons. Button() and WriteState read the slots 0 to
    // kBookButton by the same ids.
    for (int i = 0; i < kMainButtonCount; ++i) AddButton(i, std::string("main_menuparts/") + mainNames[i]);
    AddButton(kWelcomePlayerButton, "profile_menuparts/welcome_player_button");
    AddButton(kDifficultyRightButton, "profile_menuparts/dif_right_button");
    AddButton(kDifficultyLeftButton, "profile_menuparts/dif_left_button");
    AddButton(kSurvivalBackButton, "survival_menuparts/button_back");
    AddButton(kSurvivalStartButton, "survival_menuparts/button_start", kFaceDown | kFaceDisabled);
    AddButton(kSurvivalPrevButton, "survival_menuparts/button_prev");
    AddButton(kSurvivalNextButton, "survival_menuparts/button_next");
    AddButton(kBookButton, "gui/part_11_book", kFacesOver);

    // Unlocks must be known before PlaceButtons, which enables or disables the start button from
    // them.
    RefreshUnlocks();
    // Back in the menu, the hall of fame has no new entry left to celebrate.
    gApp->Profiles().ClearHallOfFameLastName();
    PlaceButtons();
}

// The destructor first unregisters the slow pacing. A dialog is closed only when the one
// registered under its id is the very dialog this board opened, so a dialog of the same kind from
// elsewhere is left alone.
CMenuBoard::~CMenuBoard() {
    gApp->Pacer().ClearUnattendedPace(this);
    // Dialogs this menu opened must not outlive it: they call back into
    // the current board.
    if (optionsDialog && gApp->FindDialog(kDialogOptions) == optionsDialog) gApp->CloseDialog(kDialogOptions);
    if (creditsDialog && gApp->FindDialog(kDialogCredits) == creditsDialog) gApp->CloseDialog(kDialogCredits);
    // Whether to quit is a question about the menu, not the next screen.
    if (quitQuestion && gApp->FindDialog(kDialogConfirm) == quitQuestion) gApp->CloseDialog(kDialogConfirm);
    // Each button is detached from the widget tree before it is deleted, so no child pointer
    // dangles, and its slot is then nulled.
    for (ButtonWidget*& button : buttons) {
        if (!button) continue;
        RemoveChild(button);
        delete button;
        button = nullptr;
    }
}

// The button is stored in slot id and added as a child. This board deletes it in its destructor.
ButtonWidget* CMenuBoard::AddButton(int id, const std::string& path, int faces) {
    ButtonWidget* button = MakeImageButton(id, this, MenuPath(path), faces);
    buttons[id] = button;
    AddChild(button);
    return button;
}

// Ids outside 0 to kBookButton give null instead of reading past the array.
ButtonWidget* CMenuBoard::Button(int id) const { return id >= 0 && id <= kBookButton ? buttons[id] : nullptr; }

// Each survival size from kSmall to kBig stores its unlock state in slot size - 1.
void CMenuBoard::RefreshUnlocks() {
    for (int size = SurvivalChoice::kSmall; size <= SurvivalChoice::kBig; ++size)
        unlocked[size - 1] = SurvivalChoice::IsUnlocked(gApp->Profiles(), size);
}

// The command makes UpdateCommand roll the main buttons home once the options dialog is gone.
void CMenuBoard::OnOptionsClosed() { SetCommand(Command::CloseOptions); }

void CMenuBoard::OnCreditsClosed() { SetCommand(Command::CloseCredits); }

// This jumps straight to the survival panel. The main buttons are set out of view, the survival
// parts are set to the roll-in mark, and the results panel is set 600 up. resultPending makes the
// landing panel highlight the new result.
void CMenuBoard::ShowSurvivalResult(const std::wstring& name, int scores, int time) {
    SetCommand(Command::ToSurvive);
    mainButtons.PlaceOut();
    for (int i = 0; i < kSurvivalPartCount; ++i) survivalParts.SetOffset(i, SlideCascade::kRollInMark);
    resultsOffset = 600.0f;
    resultPending = true;
    resultName = name;
    resultScores = scores;
    resultTime = time;
    RefreshUnlocks();
    PlaceButtons();
}

// --- Input -------------------------------------------------------------------

void CMenuBoard::OnButtonEnter(int id) {
    // The welcome button is paper and sounds different from the wooden buttons.
    gApp->PlaySound(id == kWelcomePlayerButton ? kSoundPaperButtonOver : kSoundWoodButtonOver);
}

// Escape leaves the survival panel as its back button does; in the menu
// itself, the way back is out of the game, after asking.
void CMenuBoard::OnKeyDown(int key) {
    // Once a survival level has been chosen, Escape does nothing.
    if (key != KEYCODE_ESCAPE || !survivalLevelPath.empty()) return;
    // In the survival panel Escape acts as the back button. In the main menu it asks to quit, but
    // only with no command pending and no darkening dialog open.
    if (HasCommand(Command::ToSurvive))
        OnButtonRelease(kSurvivalBackButton);
    else if (command.empty() && !AnyMenuDialogOpen())
        AskToQuit();
}

void CMenuBoard::AskToQuit() {
    // The dialog is kept so that the destructor can close it if the board goes first.
    quitQuestion = CConfirmDialog::Ask({kQuitQuestionText}, [] { gApp->Shutdown(); });
}

void CMenuBoard::OnButtonPress(int id) {
    // A main button still rolling in moves away under the mouse before the
    // release would reach it: its press is the click.
    const bool rollingHome = command.empty() || HasCommand(Command::CloseOptions) || HasCommand(Command::CloseCredits);
    // A press acts only on a main button, only while some button is not yet home, and only with no
    // command or a close command pending. actedOnPress then makes the matching release be
    // swallowed once.
    if (id >= kMainButtonCount || mainButtons.AllHome() || !rollingHome) return;
    OnButtonRelease(id);
    actedOnPress = id;
}

void CMenuBoard::OnButtonRelease(int id) {
    // The release after a press that already acted is ignored, and only that once.
    if (id == actedOnPress) {
        actedOnPress = -1;
        return;
    }
    actedOnPress = -1;
    // Rolling home after the options or the credits closed: the menu is back.
    if ((HasCommand(Command::CloseOptions) && !gApp->IsDialogOpen(kDialogOptions)) ||
        (HasCommand(Command::CloseCredits) && !gApp->IsDialogOpen(kDialogCredits)))
        ClearCommand();
    // While another command is in progress, clicks are ignored except in the survival panel.
    if (!command.empty() && !HasCommand(Command::ToSurvive)) return;
    // Once a survival game is chosen the menu only leaves.
    if (!survivalLevelPath.empty()) return;
    ProfileManager& profiles = gApp->Profiles();
    // Screen changes set their command and start the fade; UpdateCommand follows them. Quit and
    // the welcome button play their own sound and return. Unknown ids return without a sound.
    switch (id) {
        case kAdventureButton:
            SetCommand(Command::ToMap);
            GetScreenFade().StartFadeOut();
            break;
        case kSurvivalButton:
            RefreshUnlocks();
            SetCommand(Command::ToSurvive);
            break;
        case kMyLevelsButton:
            SetCommand(Command::ToMyLevels);
            GetScreenFade().StartFadeOut();
            break;
        case kWorkshopButton:
            SetCommand(Command::ToWorkshop);
            GetScreenFade().StartFadeOut();
            break;
        case kHallOfFameButton:
            SetCommand(Command::ShowHallOfFame);
            GetScreenFade().StartFadeOut();
            break;
        case kOptionsButton: SetCommand(Command::StartOptions); break;
        case kCreditsButton: SetCommand(Command::StartCredits); break;
        case kQuitButton:
            gApp->PlaySound(kSoundWoodButtonClick);
            AskToQuit();
            return;
        case kWelcomePlayerButton:
            gApp->PlaySound(kSoundPaperButtonClick);
            ShowUserManager();
            return;
        case kBookButton:
            if (!gApp->IsDialogOpen(kDialogBook)) CBookDialog::Open(nullptr);
            break;
        case kDifficultyRightButton: profiles.NextDifficulty(); break;
        case kDifficultyLeftButton: profiles.PrevDifficulty(); break;
        case kSurvivalBackButton: ClearCommand(); break;
        case kSurvivalStartButton:
            // A locked size does nothing and plays no click.
            if (!unlocked[chosenSurvivalSize - 1]) return;
            ClearCommand();
            // With the command cleared and a path set, UpdateCommand slides the survival panel
            // out, fades the screen, then loads the level.
            survivalLevelPath = SurvivalChoice::LevelPath(chosenSurvivalSize);
            break;
        case kSurvivalPrevButton:
            // The highlight belongs to the old size's table, so it is cleared when the size
            // changes.
            chosenSurvivalSize = SurvivalChoice::Previous(chosenSurvivalSize);
            highlightedRow = -1;
            break;
        case kSurvivalNextButton:
            chosenSurvivalSize = SurvivalChoice::Next(chosenSurvivalSize);
            highlightedRow = -1;
            break;
        default: return;
    }
    gApp->PlaySound(kSoundWoodButtonClick);
}

// --- Update ------------------------------------------------------------------

void CMenuBoard::Update() {
    // While the app is inactive nothing moves and no command advances.
    CBaseBoard::Update();
    if (!gApp->IsActive()) return;

    for (int i = 0; i < 3; ++i) cloudPhase[i] = Wrap01(cloudPhase[i] + kCloudSpeeds[i]);
    for (auto& animation : animations) animation->Advance();
    particles.Update(0.01f);

    // With no profiles, the user manager gives way to the create-user dialog. The IsDialogOpen
    // guard keeps it from being opened every frame.
    if (gApp->Profiles().ProfileCount() == 0 && !gApp->IsDialogOpen(kDialogCreateUser)) {
        if (gApp->IsDialogOpen(kDialogUserManager)) gApp->CloseDialog(kDialogUserManager);
        ShowCreateUser();
    }

    UpdateDarkening();
    UpdateCommand();
}

void CMenuBoard::UpdateCommand() {
    if (HasCommand(Command::ToMap) || HasCommand(Command::ShowHallOfFame) || HasCommand(Command::ToMyLevels) ||
        HasCommand(Command::ToWorkshop)) {
        // Loading replaces this board; nothing of it may be touched after.
        FollowCommand();
        return;
    }
    // The main buttons slide out first. Only once button 0 reaches kRollInMark does the survival
    // panel slide in or the dialog open, and the dialog opens once, guarded by IsDialogOpen.
    if (HasCommand(Command::StartOptions) || HasCommand(Command::StartCredits) || HasCommand(Command::ToSurvive)) {
        SlideMainButtonsOut();
        if (mainButtons.Offset(0) >= SlideCascade::kRollInMark) {
            if (HasCommand(Command::ToSurvive)) {
                SlideSurvivalIn();
            } else if (HasCommand(Command::StartOptions)) {
                if (!gApp->IsDialogOpen(kDialogOptions)) optionsDialog = COptionsDialog::Open(false, false);
            } else if (!gApp->IsDialogOpen(kDialogCredits)) {
                creditsDialog = CCreditsDialog::Open();
            }
        }
    } else if (HasCommand(Command::CloseOptions) || HasCommand(Command::CloseCredits)) {
        // The buttons wait until the closed dialog is really gone, and the command clears only
        // when every main button is home.
        const int dialog = HasCommand(Command::CloseOptions) ? kDialogOptions : kDialogCredits;
        if (!gApp->IsDialogOpen(dialog)) {
            SlideMainButtonsHome();
            if (mainButtons.AllHome()) ClearCommand();
        }
    } else if (command.empty()) {
        SlideSurvivalOut();
        if (survivalLevelPath.empty()) {
            if (survivalParts.AllOut()) SlideMainButtonsHome();
        } else if (survivalParts.AllOut()) {
            if (!fadeOutStarted) {
                GetScreenFade().StartFadeOut();
                fadeOutStarted = true;
            } else if (GetScreenFade().IsIdle()) {
                // Loading may replace this board, so nothing of it, PlaceButtons included, runs
                // after.
                gApp->LoadBoard(survivalLevelPath, false);
                return;
            }
        }
    }
    PlaceButtons();
}

void CMenuBoard::SlideMainButtonsOut() {
    // One roll-out sound plays for each button that crossed this step.
    SlideCascade::Crossings crossed = mainButtons.StepOut();
    for (int i = 0; i < crossed.rolledOut; ++i) gApp->PlaySoundByName(kRollOut);
}

void CMenuBoard::SlideMainButtonsHome() {
    SlideCascade::Crossings crossed = mainButtons.StepHome();
    // One roll-in sound plays for each button that crossed this step.
    for (int i = 0; i < crossed.rolledIn; ++i) gApp->PlaySoundByName(kRollIn);
}

void CMenuBoard::SlideSurvivalIn() {
    survivalParts.StepHome();
    if (resultsOffset > 0.0f) {
        // The show sound plays only on the frame the panel leaves its hidden offset. From 600 it
        // lands after 200 frames.
        if (resultsOffset >= kResultsPanelHidden) gApp->PlaySoundByName(kPanelShow);
        resultsOffset = resultsOffset > kResultsSpeed ? resultsOffset - kResultsSpeed : 0.0f;
    }
    // Resetting the speed lets the next slide out start from rest and play its hide sound.
    resultsSpeed = 0.0f;
    // The landed panel either starts the pending result's sparkle or keeps advancing the current
    // one.
    if (resultsOffset == 0.0f) {
        if (resultPending)
            StartResultSparkle();
        else
            sparkle.Advance();
    }
}

void CMenuBoard::SlideSurvivalOut() {
    survivalParts.StepOut();
    if (resultsOffset < kResultsPanelHidden) {
        // A zero speed marks the first frame out, when the hide sound plays. The speed reaches its
        // cap of 3 after 75 frames.
        if (resultsSpeed == 0.0f) gApp->PlaySoundByName(kPanelHide);
        resultsSpeed =
            resultsSpeed + kResultsAcceleration < kResultsSpeed ? resultsSpeed + kResultsAcceleration : kResultsSpeed;
        resultsOffset =
            resultsOffset + resultsSpeed < kResultsPanelHidden ? resultsOffset + resultsSpeed : kResultsPanelHidden;
    } else {
        resultsSpeed = 0.0f;
    }
}

// The search runs over the shown rows only, for the first row matching name, time and score
// exactly. No match leaves no highlight. resultName is cleared either way, so the search runs
// once.
void CMenuBoard::StartResultSparkle() {
    resultPending = false;
    const std::vector<BestResult>& table = gApp->Profiles().BestResults(SurvivalChoice::TableKind(chosenSurvivalSize));
    int row = -1;
    for (size_t i = 0; i < table.size() && i < size_t(kResultRows); ++i) {
        const BestResult& r = table[i];
        if (r.name == resultName && r.time == resultTime && r.scores == resultScores) {
            row = int(i);
            break;
        }
    }
    resultName.clear();
    if (row < 0) return;
    highlightedRow = row;
    Font* font = gApp->GetFont(kFontSimpleMed);
    // The y is relative to the panel; sparkle.Draw adds the panel top, so the sparkle moves with
    // the panel.
    const float y = kRowTop + kRowSpacing * float(row);
    const BestResult& r = table[size_t(row)];
    const std::wstring scores = std::to_wstring(r.scores);
    const std::wstring time = FormatTime(r.time);
    sparkle.Clear();
    sparkle.AddWhole(FormatRank(row + 1), kRankX, y, 0.0f);
    sparkle.AddCharacters(*font, r.name, kNameX, y);
    // Subtracting half the text width matches DrawTextCentred, so the sparkle lies exactly over
    // the drawn digits.
    sparkle.AddCharacters(*font, scores, kScoresX - float(TextWidth(font, scores)) / 2.0f, y);
    sparkle.AddCharacters(*font, time, kTimeX - float(TextWidth(font, time)) / 2.0f, y);
    gApp->PlaySoundByName(kResultSparkle);
}

bool CMenuBoard::AnyMenuDialogOpen() const {
    for (int id : kDarkeningDialogs)
        if (gApp->IsDialogOpen(id)) return true;
    return false;
}

void CMenuBoard::UpdateDarkening() {
    // The darkening steps toward kDarkeningMax while any listed dialog is open and toward 0
    // otherwise, clamped at both ends.
    darkening += AnyMenuDialogOpen() ? kDarkeningStep : -kDarkeningStep;
    darkening = darkening < 0.0f ? 0.0f : darkening > kDarkeningMax ? kDarkeningMax : darkening;
}

void CMenuBoard::PlaceButtons() {
    auto place = [this](int id, float x, float y) {
        ButtonWidget* b = buttons[id];
        // Each button keeps its size; only its position moves, cut to whole pixels.
        b->SetBounds(int(x), int(y), b->width, b->height);
    };
    for (int i = 0; i < kMainButtonCount; ++i)
        place(i, kMainButtonX + mainButtons.Offset(i), float(kMainButtonTop + kMainButtonSpacing * i));
    // The welcome-panel buttons move left by the quit button's offset, so they leave together with
    // the last main button.
    const float q = mainButtons.Offset(kQuitButton);
    place(kWelcomePlayerButton, 20 - q, 212);
    place(kDifficultyRightButton, 260 - q, 149);
    place(kDifficultyLeftButton, 38 - q, 149);
    place(kBookButton, kWelcomeCentreX - float(buttons[kBookButton]->width) / 2 - q, kBookButtonY);
    place(kSurvivalBackButton, kSurvivalX + survivalParts.Offset(1), 378);
    place(kSurvivalStartButton, kSurvivalX + survivalParts.Offset(2), 333);
    place(kSurvivalPrevButton, kSurvivalX + survivalParts.Offset(3), 284);
    place(kSurvivalNextButton, kSurvivalNextX + survivalParts.Offset(3), 284);
    // The start button follows the chosen size's unlock state on every placement.
    buttons[kSurvivalStartButton]->SetDisabled(!unlocked[chosenSurvivalSize - 1]);
}

// --- Drawing -----------------------------------------------------------------

void CMenuBoard::DrawBackground(Graphics& g) {
    // Each cloud band drifts left and comes round again.
    std::array<int, 3> cloudX{};
    // The x is the phase times the width, to the left: a phase of 0.25 on an 800-wide cloud gives
    // -200. A missing cloud stays at 0.
    for (size_t i = 0; i < clouds.size(); ++i)
        if (clouds[i]) cloudX[i] = -int(cloudPhase[i] * float(clouds[i]->GetWidth()));
    sky.Draw(g, layers, clouds, cloudX);
}

void CMenuBoard::DrawWelcome(Graphics& g) {
    const float q = mainButtons.Offset(kQuitButton);
    if (welcomePanel) g.DrawImage(welcomePanel, int(-q), 0);
    ProfileManager& profiles = gApp->Profiles();
    Font* plain = gApp->GetFont(kFontSimple);
    Font* green = gApp->GetFont(kFontSimpleGreen);
    const std::wstring& name = profiles.ActiveUserName();
    const std::wstring welcome = WelcomeText(name);
    // The welcome and the name are one line: both shrink together.
    if (TextWidth(plain, welcome) + TextWidth(green, name) > kWelcomeRoom) {
        plain = SmallerFont(plain, smallerPlain);
        green = SmallerFont(green, smallerGreen);
    }
    const float lineWidth = float(TextWidth(plain, welcome) + TextWidth(green, name));
    // The whole line is centred on kWelcomeCentreX, moved left with the panel, and the name starts
    // right after the welcome text.
    const float left = kWelcomeCentreX - q - lineWidth / 2.0f;
    DrawTextAt(g, plain, welcome, left, 129);
    DrawTextAt(g, green, name, left + float(TextWidth(plain, welcome)), 129);
    if (const Profile* active = profiles.ActiveProfile()) {
        // Named as what it is: a bare "Normal" between two arrows says nothing to a newcomer.
        const std::wstring difficulty =
            gApp->GetText(kDifficultyLabelText) + L" " + gApp->GetText(11 + active->difficulty);
        DrawTextCentred(g, FontForLine(gApp->GetFont(kFontSimple), smallerPlain, difficulty, kDifficultyRoom),
                        difficulty, kWelcomeCentreX - q, 169);
    }
}

void CMenuBoard::DrawResults(Graphics& g) {
    char name[128];
    // The desk image name carries the size in two digits plus "_disabled" when locked; size 2
    // locked gives "survival_menuparts/desk_02_disabled".
    std::snprintf(name, sizeof name, "survival_menuparts/desk_%.2i%s", chosenSurvivalSize,
                  unlocked[chosenSurvivalSize - 1] ? "" : "_disabled");
    if (Image* desk = gApp->GetCachedImage(MenuPath(name))) {
        const int left = kSurvivalX + int(survivalParts.Offset(0));
        g.DrawImage(desk, left, kDeskY);
        if (!unlocked[chosenSurvivalSize - 1]) {
            wchar_t hint[64];
            std::swprintf(hint, 64, gApp->GetText(kUnlockHintText).c_str(),
                          SurvivalChoice::UnlockLevel(chosenSurvivalSize));
            DrawTextCentred(g, gApp->GetFont(kFontSimpleSmall), hint, float(left + desk->GetWidth() / 2),
                            float(kDeskY + kUnlockHintBelowDesk));
        }
    }

    // The panel hangs resultsOffset above its place, and nothing of the table is drawn once it is
    // fully hidden.
    if (resultsOffset >= kResultsPanelHidden) return;
    const float top = -resultsOffset;
    if (resultsPanel) g.DrawImage(resultsPanel, 0, int(top));
    if (highlightedRow >= 0 && resultLine)
        g.DrawImage(resultLine, int(kHighlightX), int(top + kHighlightTop + kRowSpacing * float(highlightedRow)));
    Font* font = gApp->GetFont(kFontSimpleMed);
    const std::vector<BestResult>& table = gApp->Profiles().BestResults(SurvivalChoice::TableKind(chosenSurvivalSize));
    for (int i = 0; i < kResultRows; ++i) {
        const float y = top + kRowTop + kRowSpacing * float(i);
        // Rows past the end of the table, or with a score below 1, show the same centred
        // placeholder text.
        if (i >= int(table.size()) || table[size_t(i)].scores < 1) {
            DrawTextCentred(g, font, gApp->GetText(62), kEmptyRowX, y, kInkOnPaper);
            continue;
        }
        const BestResult& r = table[size_t(i)];
        DrawTextAt(g, font, FormatRank(i + 1), kRankX, y, kInkOnPaper);
        DrawTextAt(g, font, r.name, kNameX, y, kInkOnPaper);
        DrawTextCentred(g, font, std::to_wstring(r.scores), kScoresX, y, kInkOnPaper);
        DrawTextCentred(g, font, FormatTime(r.time), kTimeX, y, kInkOnPaper);
    }
    // The sparkle is drawn last so it lies over the row text, shifted by the panel top.
    sparkle.Draw(g, *font, top);
}

void CMenuBoard::Draw(Graphics* g) {
    // The draw order is layered: each later call draws over the earlier ones.
    CBaseBoard::Draw(g);
    DrawBackground(*g);
    for (int i = 0; i < 4; ++i) animations[i]->Draw(*g, animationImages[i]);
    DrawWelcome(*g);
    DrawResults(*g);
}

void CMenuBoard::DrawOverlay(Graphics* g) {
    const ButtonWidget* welcome = buttons[kWelcomePlayerButton];
    // The two sign lines are centred on the welcome button and stand 47 and 72 below its top, so
    // they slide with it.
    const float centre = float(welcome->x) + float(welcome->width) / 2.0f;
    for (const auto& [text, below] : {std::pair{kNotYouText, 47}, std::pair{kClickHereText, 72}}) {
        const std::wstring& line = gApp->GetText(text);
        DrawTextCentred(*g, FontForLine(gApp->GetFont(kFontDialogs), smallerDialogs, line, kSignRoom), line, centre,
                        float(welcome->y + below));
    }
    CBaseBoard::DrawOverlay(g);
    // The darkening is drawn after the base overlay, so it covers everything drawn before it.
    if (darkening > 0.0f) GetScreenFade().DrawWithAlpha(g, darkening);
}

// Writes the board's moving state, its unlocks and its button rectangles, for input scripts.
void CMenuBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Key("button_offsets").BeginArray();
    for (int i = 0; i < kMainButtonCount; ++i) json.Number(mainButtons.Offset(i));
    json.EndArray();
    json.Key("survival_offsets").BeginArray();
    for (int i = 0; i < kSurvivalPartCount; ++i) json.Number(survivalParts.Offset(i));
    json.EndArray();
    json.Field("results_offset", double(resultsOffset));
    json.Field("survival_size", chosenSurvivalSize);
    json.Key("survival_unlocked").BeginArray();
    for (bool u : unlocked) json.Bool(u);
    json.EndArray();
    json.Field("highlighted_row", highlightedRow);
    json.Field("survival_level", survivalLevelPath);
    json.Field("darkening", double(darkening));
    const std::wstring& name = gApp->Profiles().ActiveUserName();
    json.Field("welcome", WelcomeText(name) + name);
    // Where the buttons stand now, for input scripts.
    static const char* const kButtonNames[] = {
        "adventure",      "survival",          "my_levels",       "workshop",
        "hall_of_fame",   "options",           "credits",         "quit",
        "welcome_player", "difficulty_right",  "difficulty_left", "survival_back",
        "survival_start", "survival_previous", "survival_next",   "book"};
    json.Key("buttons").BeginObject();
    // kButtonNames is read by button id, so its order must match the ids from 0 to kBookButton.
    for (int id = 0; id <= kBookButton; ++id) {
        const ButtonWidget* b = buttons[id];
        json.Key(kButtonNames[id]).BeginObject();
        json.Key("rect").BeginArray().Int(b->x).Int(b->y).Int(b->width).Int(b->height).EndArray();
        json.Field("disabled", b->disabled);
        json.EndObject();
    }
    json.EndObject();
}

}  // namespace Qorlu
