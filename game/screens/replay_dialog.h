// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world map's dialogs for a level already won: its last score and the
// icons of its marks (for a boss level, the beaten boss). "Back" closes;
// "replay" closes and then asks the map to start the level.

#include <string>
#include <vector>

#include "game/app/dialog_actions.h"
#include "game/app/tooltip.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

class CReplayDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kBackButton = 1, kReplayButton };
    static constexpr int kTitleText = 63;  // "Level %i"

    int Level() const { return level; }
    bool ReplayChosen() const { return replay; }
    void WriteState(JsonWriter& json) const override;

protected:
    CReplayDialog(Image* background, int id, int level, ReplayDialogActions* actions);

    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kBackButton); }
    void OnFadedOut() override;

    const int level;

private:
    ReplayDialogActions* actions;
    bool replay = false;
};

class CReplayLevelsDialog : public CReplayDialog {
public:
    static constexpr const char* kBackground = "images/mainmenu/worldmap_menuparts/level_statistic_menu";

    // Takes the level's score and marks from the active profile.
    CReplayLevelsDialog(Image* background, int level, ReplayDialogActions* actions);
    static CReplayLevelsDialog* Open(int level, ReplayDialogActions* actions);

    int Score() const { return score; }
    // The level's marks with icons to show, completion flag left out.
    const std::vector<std::string>& Marks() const { return marks; }
    void WriteState(JsonWriter& json) const override;

    // The medal whose tooltip shows; empty when none.
    std::string DescribedMark() const;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperUpdate() override;

private:
    int score;
    std::vector<std::string> marks;
    Tooltip medalTip;
    int tipSlot = -1;
};

class CReplayBossDialog : public CReplayDialog {
public:
    static constexpr const char* kBackground = "images/mainmenu/worldmap_menuparts/level_statistic_menu_monster";

    CReplayBossDialog(Image* background, int level, int bossNumber, ReplayDialogActions* actions);
    static CReplayBossDialog* Open(int level, int bossNumber, ReplayDialogActions* actions);

protected:
    void DrawContent(Graphics* g) override;

private:
    Image* picture;
};

}  // namespace Qorlu
