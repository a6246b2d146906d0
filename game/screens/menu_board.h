// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: eight wooden buttons that slide in from the right, a welcome
// panel with the player's name and difficulty, and the survival panel with
// the three board sizes and their best results. Buttons leave in a cascade
// before the options or credits dialog opens or the survival panel comes
// in, and come back when it is gone.

#include <array>
#include <memory>
#include <string>

#include "framework/graphics/font.h"
#include "game/app/base_board.h"
#include "game/screens/image_button.h"
#include "game/screens/menu_sky.h"
#include "game/screens/row_sparkle.h"
#include "game/screens/slide_cascade.h"

namespace Qorlu {

class ButtonWidget;
class Dialog;
class Image;
class MeshAnimation;

class CMenuBoard : public Qorlu::CBaseBoard {
public:
    enum ButtonId {
        kAdventureButton = 0,  // the eight main buttons, top down
        kSurvivalButton,
        kMyLevelsButton,
        kWorkshopButton,
        kHallOfFameButton,
        kOptionsButton,
        kCreditsButton,
        kQuitButton,
        kWelcomePlayerButton,
        kDifficultyRightButton,
        kDifficultyLeftButton,
        kSurvivalBackButton,
        kSurvivalStartButton,
        kSurvivalPrevButton,
        kSurvivalNextButton,
        kBookButton,  // the spell book, open to read before any level
    };
    static constexpr int kMainButtonCount = 8;
    static constexpr int kSurvivalPartCount = 4;  // desk, back, start, previous/next
    static constexpr float kResultsPanelHidden = 650.0f;
    static constexpr float kDarkeningMax = 110.0f;
    static constexpr float kDarkeningStep = 2.3f;
    // The welcome board's lines: the welcome with the player's name within
    // the board's face (320 wide) less 12 pixels at either side, the difficulty between its two arrows, and
    // the sign's two lines on the sign less its rims.
    static constexpr int kWelcomeText = 10, kDifficultyLabelText = 1304, kNotYouText = 59, kClickHereText = 60;
    static constexpr int kWelcomeRoom = 296, kDifficultyRoom = 188, kSignRoom = 240;

    // The survival size chosen last (1 small, 2 medium, 3 big), kept while
    // the program runs.
    static int chosenSurvivalSize;

    explicit CMenuBoard(const std::string& path);
    ~CMenuBoard() override;

    void InitBoard() override {}
    void OnOptionsClosed() override;
    void OnCreditsClosed() override;
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void OnButtonPress(int id) override;
    void OnKeyDown(int key) override;
    void OnButtonRelease(int id) override;
    void OnButtonEnter(int id) override;
    void WriteState(JsonWriter& json) const override;

    // The game board calls this right after it loaded the menu at the end
    // of a survival game: the menu opens on the survival panel and lights
    // up the result's row.
    void ShowSurvivalResult(const std::wstring& name, int scores, int time);

    const SlideCascade& MainButtons() const { return mainButtons; }
    const SlideCascade& SurvivalParts() const { return survivalParts; }
    float ResultsPanelOffset() const { return resultsOffset; }
    int HighlightedRow() const { return highlightedRow; }
    bool IsSurvivalUnlocked(int size) const { return unlocked[size - 1]; }
    const std::string& SurvivalLevelPath() const { return survivalLevelPath; }
    float Darkening() const { return darkening; }
    const RowSparkle& Sparkle() const { return sparkle; }
    ButtonWidget* Button(int id) const;

private:
    void RefreshUnlocks();
    // Quits once the player says yes.
    void AskToQuit();
    void UpdateCommand();
    void SlideMainButtonsOut();
    void SlideMainButtonsHome();
    void SlideSurvivalIn();
    void SlideSurvivalOut();
    void StartResultSparkle();
    void PlaceButtons();
    void UpdateDarkening();
    bool AnyMenuDialogOpen() const;
    void DrawBackground(Graphics& g);
    void DrawWelcome(Graphics& g);
    void DrawResults(Graphics& g);
    ButtonWidget* AddButton(int id, const std::string& path, int faces = kFaceDown);

    SlideCascade mainButtons;
    SlideCascade survivalParts;
    float resultsOffset = kResultsPanelHidden;
    float resultsSpeed = 0.0f;
    bool resultsLeaving = false;
    int highlightedRow = -1;
    std::string survivalLevelPath;
    bool unlocked[3] = {};
    float cloudPhase[3] = {};
    float darkening = 0.0f;
    bool fadeOutStarted = false;
    int actedOnPress = -1;  // a rolling main button that acted when pressed; its release is spent

    // The result ShowSurvivalResult remembered, until its row lights up.
    bool resultPending = false;
    std::wstring resultName;
    int resultScores = 0;
    int resultTime = 0;
    RowSparkle sparkle;

    std::unique_ptr<MeshAnimation> animations[4];
    Image* animationImages[4] = {};
    std::array<Image*, 4> layers{};
    std::array<Image*, 3> clouds{};
    MenuSky sky;
    Image* welcomePanel = nullptr;
    // The smaller copies of the plain, green and dialogs fonts, for lines
    // wider than their room.
    std::unique_ptr<Font> smallerPlain, smallerGreen, smallerDialogs;
    Image* resultsPanel = nullptr;
    Image* resultLine = nullptr;
    ButtonWidget* buttons[kBookButton + 1] = {};  // children, owned
    // The dialogs this menu opened; registered with (and owned by) the application.
    Dialog* optionsDialog = nullptr;
    Dialog* creditsDialog = nullptr;
    Dialog* quitQuestion = nullptr;
};

}  // namespace Qorlu
