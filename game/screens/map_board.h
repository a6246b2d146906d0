// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world map: the animated sea with the islands, one marker per level,
// the arrow over the level to play, the medals of the levels won and the
// player's total score, with options and awards buttons. Clicking the
// current level starts it; clicking a level already won opens its replay
// dialog. After a won level the board that loads the map calls
// ShowLevelWon, and the map plays that level's medal star and moves the
// arrow on.

#include <string>
#include <vector>

#include "game/app/base_board.h"
#include "game/app/dialog_actions.h"
#include "game/gamedata/game_settings.h"
#include "game/screens/map_marker_tip.h"
#include "game/screens/map_markers.h"
#include "game/screens/map_route.h"
#include "game/screens/options_dialog.h"

namespace Qorlu {

class ButtonWidget;
class Dialog;
class Image;

class CMapBoard : public CBaseBoard, public OptionsDialogActions, public ReplayDialogActions {
public:
    enum ButtonId { kOptionsButton = 1, kAwardsButton, kMainMenuButton, kBookButton };
    enum ArrivalState { kArrivalNone = 0, kArrivalFadingIn = 1, kArrivalPlaying = 2 };

    static constexpr int kArrowFrames = 20;
    static constexpr int kSeaFrames = 60;
    static constexpr int kStarFrames = 50;
    static constexpr float kFrameStep = 0.25f;  // 25 frames per second
    static constexpr float kStarStep = 0.375f;  // 37.5 frames per second
    static constexpr float kStarFinished = 100.0f;
    static constexpr float kArrowSpeed = 1.5f;
    static constexpr float kDarkeningStep = 2.3f;
    static constexpr float kDarkeningMax = 110.0f;
    // The press timer counts in updates: markers answer while it is
    // positive; a click sets it to minus the delay and the click acts when
    // it is back at 0.
    static constexpr int kPressReady = 1000;
    static constexpr int kPressDelay = 20;
    static constexpr float kButtonsHidden = 100.0f;
    static constexpr float kButtonSlideStep = 3.0f;

    explicit CMapBoard(const std::string& path);
    ~CMapBoard() override;

    void InitBoard() override {}
    void OnOptionsClosed() override;
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void OnKeyDown(int key) override;
    using CBaseBoard::OnMouseDown;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnButtonRelease(int id) override;
    void OnButtonEnter(int id) override;
    void WriteState(JsonWriter& json) const override;

    // Right after the map was loaded for a won level: advance is true when
    // that play won the level for the first time.
    void ShowLevelWon(int level, bool advance);
    // The replay dialogs: play that level.
    void StartLevel(int level) override;
    // The options dialog's way back to the main menu.
    void BackToMenu();
    void MenuToMainMenu() override { BackToMenu(); }

    int CurrentLevel() const { return currentLevel; }
    int PreviousLevel() const { return previousLevel; }
    int HoveredLevel() const { return hoveredLevel; }
    const MapMarkerTip& MarkerTip() const { return markerTip; }
    int ChosenLevel() const { return chosenLevel; }
    int PressTimer() const { return pressTimer; }
    int Arrival() const { return arrival; }
    int WonLevel() const { return wonLevel; }
    int NextLevel() const { return nextLevel; }
    MapPoint ArrowPosition() const { return arrow; }
    bool IsArrowVisible() const { return arrowVisible; }
    // The medal star playing over a level's marker, or None.
    MedalGrade PlayingStar() const;
    int StarLevel() const { return starLevel; }
    float StarPhase() const { return starPhase; }
    float Darkening() const { return darkening; }
    float ButtonOffset() const { return buttonOffset; }
    int TotalScore() const { return totalScore; }
    // The picture a level's marker shows now; empty while its star plays.
    std::string MarkerImageOf(int level) const;
    ButtonWidget* Button(int id) const;

private:
    void UpdateDarkening();
    void UpdateHover();
    void UpdateMarkerTip();
    MarkerFacts FactsOf(int level) const;
    void HoverAt(float x, float y);
    void AdvanceAnimations();
    void UpdateArrival();
    void UpdatePress();
    void UpdateButtons();
    void ActOnPress();
    void OpenOptions();
    void OpenReplay(int level);
    void Leave(const char* cmd, int level);
    bool IsLeaving() const;
    bool StarIsPlaying() const { return starGrade != MedalGrade::None && starPhase < float(kStarFrames); }
    void CloseOwnDialogs();

    void DrawSea(Graphics& g);
    void DrawMarkers(Graphics& g);
    void DrawStarAndArrow(Graphics& g);

    std::vector<MapSetting> markers;  // taken when built
    std::vector<RouteDot> route;      // made from the markers
    int currentLevel = 1;
    int previousLevel = 0;
    int hoveredLevel = -1;
    MapMarkerTip markerTip;
    int chosenLevel = 0;
    int pressTimer = kPressReady;

    MapPoint arrow;
    MapPoint arrowTarget;
    bool arrowVisible = true;
    float arrowPhase = 0;
    float seaPhase = 0;

    int arrival = kArrivalNone;
    int wonLevel = 0;
    int nextLevel = 0;
    int starLevel = 0;
    MapPoint starCentre;
    MedalGrade starGrade = MedalGrade::None;
    float starPhase = kStarFinished;

    float darkening = 0;
    float buttonOffset = kButtonsHidden;
    int totalScore = 0;

    std::vector<Image*> arrowFrames, seaFrames;
    std::vector<Image*> starFrames[3];  // gold, silver, bronze
    Image* layers[3] = {};
    Image* frame = nullptr;
    Image* routeDot = nullptr;
    ButtonWidget* optionsButton = nullptr;  // children, owned
    ButtonWidget* awardsButton = nullptr;
    ButtonWidget* mainMenuButton = nullptr;
    ButtonWidget* bookButton = nullptr;
    // Dialogs this map opened that call back into it; owned by the application.
    Dialog* optionsDialog = nullptr;
    Dialog* replayDialog = nullptr;
};

}  // namespace Qorlu
