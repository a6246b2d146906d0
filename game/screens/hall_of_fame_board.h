// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame: the ten best players on a panel that comes down from
// above. The newest entry's row is highlighted and glitters once; on a
// player's first visit from the menu a short explanation is shown instead.
// The back button sends the panel up again and leads to the main menu.

#include <memory>
#include <string>

#include "game/app/base_board.h"
#include "game/screens/row_sparkle.h"

namespace Qorlu {

class ButtonWidget;
class CHallOfFameTutorial;
class Image;

class CHallOfFameBoard : public Qorlu::CBaseBoard {
public:
    static constexpr int kBackButton = 1;
    static constexpr float kHidden = -600.0f;
    static constexpr float kEnterSpeed = 3.0f;  // pixels per update
    static constexpr float kLeaveAcceleration = 0.04f;
    static constexpr float kLeaveMaxSpeed = 3.0f;
    static constexpr float kDarkeningMax = 110.0f;
    static constexpr float kDarkeningStep = 2.3f;
    static constexpr int kBackButtonY = 520;
    // The medal key and mark that remember a player has seen the explanation.
    static constexpr const char* kTutorialKey = "-1";
    static constexpr const char* kTutorialMark = "dialog_on_hall_of_fame";
    static constexpr const char* kMelody = "sounds/interface/win_melody.ogg";

    explicit CHallOfFameBoard(const std::string& path);
    ~CHallOfFameBoard() override;

    void InitBoard() override {}
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    using Widget::OnMouseDown;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnButtonRelease(int id) override;
    void OnKeyDown(int key) override;
    void WriteState(JsonWriter& json) const override;

    float PanelOffset() const { return offset; }
    bool IsLeaving() const { return leaving; }
    int HighlightedRow() const { return highlightedRow; }
    const RowSparkle& Sparkle() const { return sparkle; }
    bool IsTutorialOffered() const { return tutorialOffered; }
    // While the explanation is shown; null otherwise.
    CHallOfFameTutorial* Tutorial() const { return tutorial.get(); }
    float Darkening() const { return darkening; }
    ButtonWidget* BackButton() const { return backButton; }

private:
    bool HasNewEntry() const;
    void Enter();
    void Arrive();
    void Leave();
    void StartSparkle();
    void PlaceBackButton();
    void DrawHeadings(Graphics& g);
    void DrawRows(Graphics& g);

    float offset = kHidden;
    float leaveSpeed = 0;
    bool leaving = false;
    bool fadeStarted = false;
    bool tutorialOffered = false;
    int highlightedRow = -1;
    float darkening = 0;
    RowSparkle sparkle;
    std::unique_ptr<CHallOfFameTutorial> tutorial;

    Image* background = nullptr;
    Image* panel = nullptr;
    Image* highlight = nullptr;
    Image* awardsLine = nullptr;
    ButtonWidget* backButton = nullptr;  // child, owned
};

}  // namespace Qorlu
