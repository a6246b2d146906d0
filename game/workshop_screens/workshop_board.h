// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workshop: the player makes a level of their own. The level's field is
// shown as it looks in play; clicks on its bricks place locks and ice, the
// buttons below start a new level (an empty one of a board size, or a copy
// of a campaign level), choose the tool and the difficulty being edited,
// undo and redo, save the level under a name and play it at once. The level
// in the making is kept in the workshop session, so that coming back from
// playing it finds everything as it was. The settings panel beside the
// field edits the rest of the level and chooses the difficulty edited.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/widgets/listeners.h"
#include "game/app/base_board.h"
#include "game/workshop/workshop_draft.h"
#include "game/workshop_screens/field_preview.h"

namespace Qorlu {

class BoardServices;
class ButtonWidget;
class LevelNameField;
class LevelSettingsPanel;
class WorkshopSession;

// The workshop's texts (content/data/gametexts.txt).
namespace WorkshopText {
inline constexpr int kNewLevel = 1711;
inline constexpr int kCopyLevel = 1712;  // "%i": the campaign level
inline constexpr int kLock = 1713;
inline constexpr int kIce = 1714;
inline constexpr int kUndo = 1715;
inline constexpr int kRedo = 1716;
inline constexpr int kSave = 1717;
inline constexpr int kPlay = 1718;
inline constexpr int kLockHelp = 1719;
inline constexpr int kIceHelp = 1720;
inline constexpr int kName = 1721;
inline constexpr int kSaved = 1722;
inline constexpr int kSaveFailed = 1723;
inline constexpr int kNameMissing = 1724;
inline constexpr int kNameRefused = 1725;
inline constexpr int kOpenFailed = 1726;
inline constexpr int kTool = 1729;
inline constexpr int kCopyFrom = 1730;
inline constexpr int kPlayFailed = 1731;
inline constexpr int kUnsavedQuestion = 1732;  // and the line after it
// Texts the game has already.
inline constexpr int kBack = 1616;
inline constexpr int kSmall = 1620;
inline constexpr int kMedium = 1621;
inline constexpr int kBig = 1622;
}  // namespace WorkshopText

class CWorkshopBoard : public CBaseBoard, public EditListener {
public:
    enum ControlId {
        kSmallButton = 1,
        kMediumButton,
        kBigButton,
        kPreviousLevelButton,
        kCopyButton,
        kNextLevelButton,
        kLockButton,
        kIceButton,
        kUndoButton,
        kRedoButton,
        kSaveButton,
        kPlayButton,
        kBackButton,
        kNameField,
    };
    // How long a word on what happened (saved, refused) stays in the
    // caption line, in updates.
    static constexpr int kStatusUpdates = 400;

    // services: what the field drawn in the workshop asks of the application.
    CWorkshopBoard(const std::string& path, WorkshopSession& session, BoardServices& services);
    ~CWorkshopBoard() override;

    void InitBoard() override {}
    // A level with changes that are not saved is lost when the game ends:
    // the player is asked first.
    bool ConfirmQuit() override;
    void Update() override;
    void Draw(Graphics* g) override;
    using Widget::OnMouseDown;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseLeave() override;
    void OnButtonRelease(int id) override;
    void OnKeyDown(int key) override;
    bool AllowKey(int id, int key) override;
    // A level's name is counted in bytes of UTF-8: the field stops there.
    bool AllowText(int id, const std::wstring& text) override;
    void OnEditText(int id, const std::wstring& text) override;
    void WriteState(JsonWriter& json) const override;

    const WorkshopDraft& Draft() const { return draft; }
    const FieldPreview& Preview() const { return preview; }
    // The text of the caption line: a word on what just happened, or what
    // a click on a brick does.
    int CaptionText() const;

private:
    void BuildControls();
    void Start(const LevelDesign& design, const std::string& name);
    // Records the change for undo and shows it; nothing when it changes nothing.
    // fromPanel: the panel made the change and shows it already.
    void ChangeDesign(const LevelDesign& next, bool fromPanel = false);
    void ShowDesign(bool fromPanel = false);
    void RefreshControls();
    void ClickBrick(BrickCell cell);
    void CopyCampaignLevel();
    void StepCopyLevel(int step);
    void Save(bool replace);
    void Play();
    // The level is saved under the draft's name just as the workshop shows it.
    bool SavedAsShown();
    void Leave(std::string nextPath);
    void Say(int text);
    ButtonWidget* Button(ControlId id) const;
    void DrawLabels(Graphics* g);
    void DrawSelection(Graphics* g);
    void DrawNameBox(Graphics* g);
    void DrawHoveredBrick(Graphics* g);

    WorkshopSession& session;
    WorkshopDraft& draft;
    FieldPreview preview;
    std::vector<ButtonWidget*> buttons;   // children, owned
    LevelNameField* nameField = nullptr;  // child, owned
    std::unique_ptr<LevelSettingsPanel> panel;
    Image* background = nullptr;
    // The brick a click would change, outlined.
    std::optional<BrickCell> hoveredBrick;
    int statusText = 0;
    int statusUpdates = 0;
    // Where the board goes once the screen has faded out; empty while it stays.
    std::string leavingTo;
};

}  // namespace Qorlu
