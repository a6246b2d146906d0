// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-won dialog: once shown it counts the score up over a second to
// a looping tick, then reveals the play's medal and awards one every half
// second. Under the icons it says what an award was given for: the one under
// the mouse, else the one revealed last, marked beneath its icon; a player
// who never points at an icon still reads what the medal means. OK first
// completes whatever is still running, then closes; after the fade-out the
// board's end sequence starts.

#include <string>
#include <vector>

#include "game/app/dialog_actions.h"
#include "game/profiles/awards.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

class CWinDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kOkButton = 1 };
    static constexpr const char* kBackground = "images/mainmenu/statistic_menuparts/statistic_menu";
    static constexpr const char* kMedalShowSound = "sounds/interface/027_medal_show";
    static constexpr int kRevealUpdates = 50;

    CWinDialog(Image* background, ResultDialogActions* actions);
    ~CWinDialog() override;

    // Records the whole win in the active profile (earlier marks replaced,
    // completion, medal, score, awards) and opens the dialog for it.
    static CWinDialog* Open(int level, int score, const PlayCounters& counters, ResultDialogActions* actions);

    // Progress, the level medal of `medalGrade` (the lives left) and the
    // score; the score is what the dialog counts up to.
    void Setup(int level, int score, int medalGrade);
    // A mark to show after those before it; also added to the level's marks.
    void AddAward(const std::string& mark);

    void WriteState(JsonWriter& json) const override;

    int Level() const { return level; }
    int Score() const { return score; }
    int ShownScore() const { return count.Shown(score); }
    bool IsCounting() const { return count.IsRunning(); }
    const std::vector<std::string>& Awards() const { return awards; }
    size_t RevealedAwards() const { return revealed; }
    // The slot whose award the dialog describes; -1 before the first reveal.
    int DescribedSlot() const { return described; }
    // Where the description is written, in dialog coordinates: under the
    // icons and above the OK button (whose top is okTop), its lines
    // kDescriptionLineGap apart beyond the font's spacing.
    Rect DescriptionRect() const;
    static Rect DescriptionArea(size_t awardCount, int dialogWidth, int okTop);
    static constexpr int kDescriptionLineGap = 5;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    // Escape shows the rest of the count and the awards and closes.
    void OnEscape() override;
    void OnPaperUpdate() override;
    void OnFadedOut() override;

private:
    bool AllShown() const { return count.IsDone() && revealed >= awards.size(); }
    void RevealNext();
    void UpdateDescribed();
    bool MouseOverSlot(int slot) const;
    void DrawDescription(Graphics& g);

    ResultDialogActions* actions;
    int level = 0;
    int score = 0;
    std::vector<std::string> awards;
    size_t revealed = 0;
    int revealTicks = 0;
    CountUp count;
    bool scoreSoundOn = false;
    int described = -1;
};

}  // namespace Qorlu
