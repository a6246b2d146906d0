// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/map_board.h"

#include <cstdio>

#include "framework/app/key_codes.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/memory_image.h"
#include "framework/util/math_util.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/achievements_dialog.h"
#include "game/screens/book_dialog.h"
#include "game/screens/image_button.h"
#include "game/screens/replay_dialog.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
constexpr const char* kMenuMusic = "music/menu_theme.ogg";
constexpr const char* kMarkerOverSound = "sounds/interface/046_blue_button_over";
constexpr const char* kMarkerClickSound = "sounds/interface/045_blue_button_click";
constexpr const char* kStarSound = "sounds/interface/047_map_star";
constexpr const char* kStoneOverSound = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClickSound = "sounds/interface/011_stone_button_click";

constexpr int kOptionsX = 675, kAwardsX = 417, kMainMenuX = 159, kButtonsY = 520;
// DrawSea covers the 800×600 screen with 100-pixel tiles: 8 columns by 6 rows, 48 draws for each
// frame drawn.
constexpr int kSeaTile = 100;
constexpr int kScreenW = 800, kScreenH = 600;
constexpr float kScoreX = 584, kScoreY = 554;
// From a marker's centre to the baseline of its number.
constexpr float kMarkerNumberDrop = 4.0f;
// Once this level is done the arrow is hidden, because no level is left for it to point at.
constexpr int kLastLevel = kCampaignLevelCount;

// Dialogs the map darkens itself under.
constexpr int kDarkeningDialogs[] = {kDialogWin,          kDialogLose,         kDialogLoseBoss,
                                     kDialogOptions,      kDialogWinBoss,      kDialogBook,
                                     kDialogAchievements, kDialogReplayLevels, kDialogReplayBoss};

std::string MapPart(const std::string& name) { return kMapParts + name; }

// Fills the pattern's printf number with 1..count, e.g. "arrow/map_arrow_%.4i" with 7 gives
// "arrow/map_arrow_0007". Paths longer than 191 characters are cut off by snprintf.
std::vector<Image*> LoadFrames(const std::string& pattern, int count) {
    std::vector<Image*> frames;
    char path[192];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(path, sizeof path, pattern.c_str(), i);
        frames.push_back(gApp->GetCachedImage(path));
    }
    return frames;
}

// The indices follow the order of starFrames (gold, silver, bronze); None gives -1, and
// DrawStarAndArrow calls this only while a star plays, when the grade is not None.
int StarIndex(MedalGrade grade) {
    switch (grade) {
        case MedalGrade::Gold: return 0;
        case MedalGrade::Silver: return 1;
        case MedalGrade::Bronze: return 2;
        case MedalGrade::None: break;
    }
    return -1;
}

// Only one period is taken off, which is enough because the steps added are far smaller than the
// frame counts: an arrow phase of 19.75 + 0.25 = 20 becomes 0.
float Wrap(float phase, int frames) { return phase >= float(frames) ? phase - float(frames) : phase; }

// The phase is cut to a whole frame; any index outside the frames gives null, so a star phase of
// kStarFinished (100) draws nothing, and the drawing helpers skip null.
Image* FrameAt(const std::vector<Image*>& frames, float phase) {
    const int i = int(phase);
    return i >= 0 && i < int(frames.size()) ? frames[size_t(i)] : nullptr;
}

void DrawCentred(Graphics& g, Image* image, float x, float y) {
    if (image) g.DrawImage(image, int(x) - image->GetWidth() / 2, int(y) - image->GetHeight() / 2);
}
}  // namespace

// markers is declared before route, so it is filled first and the route is made from the finished
// list. previousLevel starts one below the level the profile plays now.
CMapBoard::CMapBoard(const std::string& boardPath)
    : CBaseBoard(boardPath), markers(GetGameSettings().mapSettings), route(RouteDots(markers)) {
    ProfileManager& profiles = gApp->Profiles();
    profiles.ClearHallOfFameLastName();
    currentLevel = MapLevelNumber(profiles.CurrentLevelFile());
    previousLevel = currentLevel - 1;

    arrowFrames = LoadFrames(MapPart("arrow/map_arrow_%.4i"), kArrowFrames);
    seaFrames = LoadFrames(MapPart("water_tile/water_tile_%.4i"), kSeaFrames);
    const char* stars[3] = {"gold", "silver", "bronze"};
    for (int i = 0; i < 3; ++i) {
        const std::string name = stars[i];
        starFrames[i] = LoadFrames(MapPart(name + "_star_animation/" + name + "_star_%.4i"), kStarFrames);
    }
    const char* layerNames[3] = {"water_gradient", "water_reflection", "world_map_top"};
    for (int i = 0; i < 3; ++i) layers[i] = gApp->GetCachedImage(MapPart(layerNames[i]));
    frame = gApp->GetCachedImage(MapPart("worldmap_menu"));
    routeDot = gApp->GetCachedImage(MapPart("route_dot"));

    // The arrow starts on its target, so it stays still until ShowLevelWon gives it somewhere to
    // go.
    arrow = arrowTarget = ArrowPositionFor(markers, currentLevel);
    arrowVisible = !profiles.IsLevelDone(kLastLevel);

    gApp->StopMusic2();
    gApp->PlayMusic(kMenuMusic);
    totalScore = profiles.TotalScore();

    optionsButton = MakeImageButton(kOptionsButton, this, MapPart("button_map_options"));
    awardsButton = MakeImageButton(kAwardsButton, this, MapPart("button_map_awards"));
    // The way back to the menu in plain sight, not only inside the options.
    mainMenuButton = MakeImageButton(kMainMenuButton, this, MapPart("button_map_main_menu"));
    // The spell book, to read before the first level as well as during one.
    bookButton = MakeImageButton(kBookButton, this, "images/mainmenu/gui/part_11_book", kFacesOver);
    // The buttons become children of the board; the destructor removes and deletes them.
    for (ButtonWidget* button : {optionsButton, awardsButton, mainMenuButton, bookButton}) AddChild(button);
    // buttonOffset starts at kButtonsHidden, so the buttons are placed 100 pixels low and slide up
    // 3 pixels per update, about 34 updates, while no command is pending.
    UpdateButtons();
}

CMapBoard::~CMapBoard() {
    // The dialogs go first, while the board they call back into is still whole.
    CloseOwnDialogs();
    for (ButtonWidget* button : {optionsButton, awardsButton, mainMenuButton, bookButton}) {
        RemoveChild(button);
        delete button;
    }
}

void CMapBoard::CloseOwnDialogs() {
    // These dialogs call back into the map; they must not outlive it.
    if (optionsDialog && gApp->FindDialog(kDialogOptions) == optionsDialog) gApp->CloseDialog(kDialogOptions);
    for (int id : {kDialogReplayLevels, kDialogReplayBoss})
        if (replayDialog && gApp->FindDialog(id) == replayDialog) gApp->CloseDialog(id);
    optionsDialog = replayDialog = nullptr;
}

ButtonWidget* CMapBoard::Button(int id) const {
    if (id == kOptionsButton) return optionsButton;
    if (id == kAwardsButton) return awardsButton;
    if (id == kBookButton) return bookButton;
    return id == kMainMenuButton ? mainMenuButton : nullptr;
}

// --- Arrival -----------------------------------------------------------------

void CMapBoard::ShowLevelWon(int level, bool advance) {
    // Without advance, a boss level, a level with no medal or a level with no marker shows
    // nothing. With advance, winning level 4 for the first time moves the arrow from marker 4
    // towards marker 5. Without it, the arrow keeps its place and the arrival ends when the star
    // does.
    const MedalGrade medal = LevelMedalOf(gApp->Profiles(), level);
    const MapSetting* marker = FindMarker(markers, level);
    if (!advance && (gApp->BossLevels().IsBossLevel(level) || medal == MedalGrade::None || !marker)) return;

    if (marker && medal != MedalGrade::None) {
        starGrade = medal;
        starPhase = 0;
        starLevel = level;
        starCentre = {marker->x, marker->y};
    }
    arrival = kArrivalFadingIn;
    if (advance) {
        wonLevel = level;
        previousLevel = level;
        nextLevel = level + 1;
        arrow = ArrowPositionFor(markers, level);
        arrowTarget = ArrowPositionFor(markers, nextLevel);
    } else {
        wonLevel = level;
        nextLevel = currentLevel;
    }
}

MedalGrade CMapBoard::PlayingStar() const { return StarIsPlaying() ? starGrade : MedalGrade::None; }

void CMapBoard::UpdateArrival() {
    if (arrival == kArrivalFadingIn) {
        // Nothing plays until the screen has faded in, so the star sound is heard once, with its
        // animation in view.
        if (!GetScreenFade().IsIdle()) return;
        arrival = kArrivalPlaying;
        if (StarIsPlaying()) gApp->PlaySoundByName(kStarSound);
    }
    if (arrival != kArrivalPlaying) return;
    if (StarIsPlaying()) {
        // At 0.375 frames per update the 50 star frames take 134 updates; the phase then jumps to
        // kStarFinished, which ends StarIsPlaying.
        starPhase += kStarStep;
        if (starPhase >= float(kStarFrames)) starPhase = kStarFinished;
    }
    const bool arrived = MoveTowards(arrow.x, arrow.y, arrowTarget.x, arrowTarget.y, kArrowSpeed);
    // The arrival ends only when the arrow has reached its target and the star is over, whichever
    // comes last.
    if (arrived && !StarIsPlaying()) arrival = kArrivalNone;
}

// --- Commands ----------------------------------------------------------------

void CMapBoard::StartLevel(int level) { Leave(Command::ToGame, level); }

void CMapBoard::BackToMenu() { Leave(Command::ToMap, 0); }

// The level is kept for Update, which hands it to FollowCommand once the command is set; the
// fade-out starts at once.
void CMapBoard::Leave(const char* cmd, int level) {
    chosenLevel = level;
    SetCommand(cmd);
    GetScreenFade().StartFadeOut();
}

bool CMapBoard::IsLeaving() const { return HasCommand(Command::ToGame) || HasCommand(Command::ToMap); }

void CMapBoard::OnOptionsClosed() { SetCommand(Command::CloseOptions); }

void CMapBoard::OpenOptions() {
    // Setting StartOptions blocks the map's buttons and markers until OnOptionsClosed sets
    // CloseOptions and Update clears it.
    if (!command.empty() || gApp->IsDialogOpen(kDialogOptions)) return;
    gApp->PlaySoundByName(kStoneClickSound);
    SetCommand(Command::StartOptions);
    optionsDialog = COptionsDialog::Open(false, true, this);
}

void CMapBoard::OpenReplay(int level) {
    if (gApp->BossLevels().IsBossLevel(level)) {
        const auto& bosses = gApp->BossLevels().bossNumber;
        const auto boss = bosses.find(level);
        // A boss level with no entry in bossNumber opens its dialog with boss 0.
        replayDialog = CReplayBossDialog::Open(level, boss == bosses.end() ? 0 : boss->second, this);
    } else {
        replayDialog = CReplayLevelsDialog::Open(level, this);
    }
}

// --- Input -------------------------------------------------------------------

void CMapBoard::OnMouseDown(int x, int y, int, int) {
    // The press counts where it lands: a move and a press that arrive
    // together leave no update between them to find the marker.
    HoverAt(float(x), float(y));
    // A press while leaving would act on a marker of a map that is going.
    if (hoveredLevel < 0 || pressTimer <= 0 || IsLeaving()) return;
    // The negative timer freezes hovering, so the marker pressed is the one acted on 20 updates
    // later, when UpdatePress brings the timer back to 0.
    pressTimer = -kPressDelay;
    gApp->PlaySoundByName(kMarkerClickSound);
}

void CMapBoard::OnKeyDown(int key) {
    if (key == KEYCODE_ESCAPE) {
        OpenOptions();
        return;
    }
    CBaseBoard::OnKeyDown(key);
}

void CMapBoard::OnButtonRelease(int id) {
    // While any command is pending (leaving, or options open), button releases are ignored.
    if (!command.empty()) return;
    if (id == kOptionsButton) {
        OpenOptions();
    } else if (id == kAwardsButton) {
        gApp->PlaySoundByName(kStoneClickSound);
        // The awards dialog opens only if it is not open already; the click sound plays either
        // way.
        if (!gApp->IsDialogOpen(kDialogAchievements)) CAchivmentsDialog::Open();
    } else if (id == kMainMenuButton) {
        gApp->PlaySoundByName(kStoneClickSound);
        BackToMenu();
    } else if (id == kBookButton) {
        gApp->PlaySoundByName(kStoneClickSound);
        if (!gApp->IsDialogOpen(kDialogBook)) CBookDialog::Open(nullptr);
    }
}

void CMapBoard::OnButtonEnter(int) { gApp->PlaySoundByName(kStoneOverSound); }

// --- Update ------------------------------------------------------------------

void CMapBoard::Update() {
    CBaseBoard::Update();
    // While the application is inactive only the base board updates; animations, timers and
    // hovering all stand still.
    if (!gApp->IsActive()) return;

    UpdateDarkening();
    UpdateHover();
    UpdateMarkerTip();
    AdvanceAnimations();
    if (HasCommand(Command::ToMap) || HasCommand(Command::ToGame)) {
        // Loading replaces this board; nothing of it may be touched after.
        if (FollowCommand(chosenLevel)) return;
    }
    if (HasCommand(Command::CloseOptions)) {
        ClearCommand();
        // The options dialog has closed itself, so the map forgets it and CloseOwnDialogs will not
        // look for it.
        optionsDialog = nullptr;
    }
    UpdateArrival();
    UpdatePress();
    UpdateButtons();
}

void CMapBoard::UpdateDarkening() {
    bool dark = false;
    for (int id : kDarkeningDialogs) dark = dark || gApp->IsDialogOpen(id);
    // Rises or falls by 2.3 per update between 0 and 110, so it takes 48 updates to reach full
    // darkness after a listed dialog opens.
    darkening = Clamp(darkening + (dark ? kDarkeningStep : -kDarkeningStep), 0.0f, kDarkeningMax);
}

void CMapBoard::UpdateHover() {
    const WidgetManager* m = gApp->GetWidgetManager();
    HoverAt(float(m->lastMouseX), float(m->lastMouseY));
}

void CMapBoard::HoverAt(float x, float y) {
    // The hovered level is frozen while a press is pending, the game is starting, an arrival plays
    // or a replay dialog is open.
    if (pressTimer <= 0 || HasCommand(Command::ToGame) || arrival != kArrivalNone ||
        gApp->IsDialogOpen(kDialogReplayLevels) || gApp->IsDialogOpen(kDialogReplayBoss))
        return;
    const int level = MarkerLevelAt(markers, currentLevel, x, y);
    // The hover sound plays only on entering a marker other than the last one; leaving a marker
    // sets -1 silently.
    if (level >= 0 && level != hoveredLevel) gApp->PlaySoundByName(kMarkerOverSound);
    hoveredLevel = level;
}

// A marker tells of its level only while the map itself has the player's
// attention: no dialog over it, nothing pressed, nothing on its way.
void CMapBoard::UpdateMarkerTip() {
    const bool free = darkening == 0 && command.empty() && pressTimer > 0 && arrival == kArrivalNone;
    const MapSetting* marker = free && hoveredLevel >= 0 ? FindMarker(markers, hoveredLevel) : nullptr;
    // The tip follows the hovered marker. With the map free but no marker hovered it gets level
    // -1, and otherwise it is hidden.
    if (marker)
        markerTip.Update(marker->level, marker->x, marker->y);
    else if (free)
        markerTip.Update(-1, 0, 0);
    else
        markerTip.Hide();
}

MarkerFacts CMapBoard::FactsOf(int level) const {
    const ProfileManager& profiles = gApp->Profiles();
    MarkerFacts facts;
    facts.level = level;
    facts.won = profiles.IsLevelDone(level);
    facts.boss = gApp->BossLevels().IsBossLevel(level);
    facts.medal = LevelMedalOf(profiles, level);
    facts.bestScore = profiles.LevelScore(level);
    return facts;
}

void CMapBoard::AdvanceAnimations() {
    // A quarter frame per update: the 20 arrow frames loop every 80 updates and the 60 sea frames
    // every 240.
    arrowPhase = Wrap(arrowPhase + kFrameStep, kArrowFrames);
    seaPhase = Wrap(seaPhase + kFrameStep, kSeaFrames);
    particles.Update(0.01f);
}

void CMapBoard::UpdatePress() {
    // Nothing happens while the timer is 0 or more. From -20 it counts up once per update and acts
    // on the update it reaches 0.
    if (pressTimer >= 0 || ++pressTimer < 0) return;
    ActOnPress();
}

void CMapBoard::ActOnPress() {
    // The timer is left at 0 here, so markers stay frozen while the board fades out to the game.
    if (hoveredLevel == currentLevel) {
        Leave(Command::ToGame, hoveredLevel);
        return;
    }
    // For any other level the markers answer again, and that level's replay dialog opens.
    pressTimer = kPressReady;
    if (hoveredLevel >= 0) OpenReplay(hoveredLevel);
}

void CMapBoard::UpdateButtons() {
    // Buttons slide down to hidden while leaving and up to 0 with no command. They hold still
    // while another command such as the options is pending.
    buttonOffset = IsLeaving()       ? MinF(kButtonsHidden, buttonOffset + kButtonSlideStep)
                   : command.empty() ? MaxF(0.0f, buttonOffset - kButtonSlideStep)
                                     : buttonOffset;
    const int dy = int(buttonOffset);
    optionsButton->SetBounds(kOptionsX, kButtonsY + dy, optionsButton->width, optionsButton->height);
    awardsButton->SetBounds(kAwardsX, kButtonsY + dy, awardsButton->width, awardsButton->height);
    mainMenuButton->SetBounds(kMainMenuX, kButtonsY + dy, mainMenuButton->width, mainMenuButton->height);
    // In the gap between the main-menu and awards buttons, however wide they are.
    const int gapCentre = (mainMenuButton->x + mainMenuButton->width + awardsButton->x) / 2;
    bookButton->SetBounds(gapCentre - bookButton->width / 2,
                          kButtonsY + dy + (mainMenuButton->height - bookButton->height) / 2, bookButton->width,
                          bookButton->height);
}

// --- Drawing -----------------------------------------------------------------

std::string CMapBoard::MarkerImageOf(int level) const {
    // The empty name makes DrawMarkers skip this marker, so the star frames take its place.
    if (StarIsPlaying() && level == starLevel) return {};
    MarkerLook look;
    look.level = level;
    look.currentLevel = currentLevel;
    look.boss = gApp->BossLevels().IsBossLevel(level);
    look.medal = LevelMedalOf(gApp->Profiles(), level);
    // The hovered marker shows Pressed whenever the timer is not positive: during the press delay
    // and after the current level was started.
    if (level == hoveredLevel) look.state = pressTimer > 0 ? MarkerState::Hovered : MarkerState::Pressed;
    return MarkerImage(look);
}

// Draw order sets the layering: sea, route, markers, then star and arrow, the map frame over all
// of them, and the score and marker tip on top.
void CMapBoard::Draw(Graphics* g) {
    CBaseBoard::Draw(g);
    DrawSea(*g);
    DrawRoute(*g, route, currentLevel, routeDot);
    DrawMarkers(*g);
    DrawStarAndArrow(*g);
    if (frame) g->DrawImage(frame, 0, 0);
    DrawTextCentred(*g, gApp->GetFont(kFontSimpleMed), std::to_wstring(totalScore), kScoreX, kScoreY);
    if (markerTip.Note().IsShown()) markerTip.Draw(*g, FactsOf(markerTip.Level()));
}

void CMapBoard::DrawSea(Graphics& g) {
    if (Image* tile = FrameAt(seaFrames, seaPhase))
        for (int y = 0; y < kScreenH; y += kSeaTile)
            for (int x = 0; x < kScreenW; x += kSeaTile) g.DrawImage(tile, x, y);
    for (Image* layer : layers)
        if (layer) g.DrawImage(layer, 0, 0);
}

// Each marker carries its level's number, so that a player can find a
// level on the map without clicking through it.
void CMapBoard::DrawMarkers(Graphics& g) {
    Font* numbers = gApp->GetFont(kFontSimpleSmall);
    for (const MapSetting& marker : markers) {
        const std::string name = MarkerImageOf(marker.level);
        if (name.empty()) continue;
        DrawCentred(g, gApp->GetCachedImage(MapPart(name)), marker.x, marker.y);
        // The number is drawn 4 pixels below the marker's centre.
        DrawTextCentred(g, numbers, std::to_wstring(marker.level), marker.x, marker.y + kMarkerNumberDrop);
    }
}

void CMapBoard::DrawStarAndArrow(Graphics& g) {
    if (StarIsPlaying())
        DrawCentred(g, FrameAt(starFrames[StarIndex(starGrade)], starPhase), starCentre.x, starCentre.y);
    if (arrowVisible)
        if (Image* image = FrameAt(arrowFrames, arrowPhase)) g.DrawImage(image, int(arrow.x), int(arrow.y));
}

void CMapBoard::DrawOverlay(Graphics* g) {
    CBaseBoard::DrawOverlay(g);
    // The darkening goes over everything the board drew, with an alpha of at most 110.
    if (darkening > 0.0f) GetScreenFade().DrawWithAlpha(g, darkening);
}

void CMapBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Key("map").BeginObject();
    json.Field("current_level", currentLevel);
    json.Field("previous_level", previousLevel);
    json.Field("hovered_level", hoveredLevel);
    json.Key("marker_tip").BeginObject();
    json.Field("level", markerTip.Level());
    json.Field("alpha", double(markerTip.Note().Alpha()));
    json.EndObject();
    json.Key("book_button").BeginArray().Int(bookButton->x).Int(bookButton->y).Int(bookButton->width);
    json.Int(bookButton->height).EndArray();
    json.Field("chosen_level", chosenLevel);
    // The timer is written divided by 100: ready (1000) shows as 10 and a fresh press (-20) as
    // -0.2.
    json.Field("press_timer", double(pressTimer) / 100.0);
    json.Field("arrival_state", arrival);
    json.Field("won_level", wonLevel);
    json.Field("next_level", nextLevel);
    json.Key("arrow").BeginObject();
    json.Field("x", double(arrow.x));
    json.Field("y", double(arrow.y));
    json.Field("visible", arrowVisible);
    json.EndObject();
    // -1 while no star plays, whatever level the last star was on.
    json.Field("star_level", StarIsPlaying() ? starLevel : -1);
    json.Field("star_phase", double(starPhase));
    json.Field("darkening", double(darkening));
    json.Field("total_score", totalScore);
    json.Key("won_levels").BeginArray();
    // Only levels that have a marker are listed, in the markers' order.
    for (const MapSetting& marker : markers)
        if (gApp->Profiles().IsLevelDone(marker.level)) json.Int(marker.level);
    json.EndArray();
    // The level medal each marker shows, by level.
    json.Key("medals").BeginObject();
    for (const MapSetting& marker : markers) {
        const MedalGrade medal = LevelMedalOf(gApp->Profiles(), marker.level);
        if (medal != MedalGrade::None) json.Field(std::to_string(marker.level), LevelMedalMark(medal));
    }
    json.EndObject();
    json.EndObject();
}

}  // namespace Qorlu
