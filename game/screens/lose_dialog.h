// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-lost dialog: it waits 0.8 s, plays the defeat sound and fades
// in without the paper sound. "Back to map" and "restart" close it; after
// the fade-out the board is unpaused and leaves to the map or restarts.

#include <string>

#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

class CLoseDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kBackToMapButton = 1, kRestartButton };
    static constexpr const char* kBackground = "images/mainmenu/defeat_menuparts/defeat_menu";
    static constexpr const char* kPicture = "images/mainmenu/story_menuparts/level_defeat_01";
    static constexpr double kWaitSeconds = 0.8;

    CLoseDialog(Image* background, ResultDialogActions* actions);
    static CLoseDialog* Open(ResultDialogActions* actions);

    // The way out leads back where the player came from rather than to the
    // map (a player's own level): its button says so.
    void LabelWayOutBack();

    // "to_map", "restart_level" or empty while no button was chosen.
    const std::string& Action() const { return action; }
    // The game text that says why the level was lost.
    int ReasonText() const { return reasonText; }
    void WriteState(JsonWriter& json) const override;

protected:
    // The boss variant: another id, picture and reason.
    CLoseDialog(Image* background, int id, const char* picture, int reasonText, ResultDialogActions* actions);

    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    // Escape is the way back: to the map.
    void OnEscape() override { OnPaperButton(kBackToMapButton); }
    void OnWaitOver() override;
    void OnFadedOut() override;

private:
    ResultDialogActions* actions;
    Image* picture;
    int reasonText;
    std::string action;
    ResultLines lines;
};

}  // namespace Qorlu
