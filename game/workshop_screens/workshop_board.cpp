// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/workshop_board.h"

#include <algorithm>
#include <filesystem>

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/util/codepage.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/levels/level_limits.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/image_button.h"
#include "game/screens/result_parts.h"
#include "game/screens/text_draw.h"
#include "game/workshop/level_starts.h"
#include "game/workshop/workshop_session.h"
#include "game/workshop/workshop_texts.h"
#include "game/workshop_screens/caption_button.h"
#include "game/workshop_screens/level_name_field.h"
#include "game/workshop_screens/level_settings_panel.h"
#include "game/workshop_screens/workshop_layout.h"

namespace Qorlu {

using namespace WorkshopLayout;

namespace {

constexpr const char* kBackground = "images/mainmenu/menuparts/background_00";
constexpr const char* kArrowsPath = "images/mainmenu/profile_menuparts/";
constexpr const char* kClickSound = "sounds/interface/011_stone_button_click";

constexpr int kNameFieldWidth = 170;
constexpr int kNameFieldHeight = 25;
constexpr Color kSelectionColour = Color(255, 214, 110);
// Half the side of the square around the brick under the mouse.
constexpr int kHoverHalfSize = 19;
constexpr Color kFieldBackground = Color(40, 22, 8, 200);
constexpr Color kNameBoxEdge = Color(200, 160, 90);

// The preview is given this path. Play hands it over as the level to play when the level saved
// under the draft's name differs from what is shown. Example: a folder "levels" gives
// levels/.draft/draft.xml.
std::string DraftPathIn(const std::string& levelsFolder) {
    // A folder of its own, whose name no level can take: the levels list
    // shows the files beside it, never this one.
    return (std::filesystem::path(levelsFolder) / ".draft" / "draft.xml").string();
}

// The level the workshop takes up: the one it was making, else a new one.
WorkshopDraft& EnterDraft(WorkshopSession& session) {
    // The draft lives in the session, not in the board. It outlasts this board while the level is
    // played, and the board made on return takes it up again through this reference.
    if (WorkshopDraft* draft = session.Draft()) return *draft;
    WorkshopDraft fresh;
    // A workshop entered with no draft starts on an empty Medium board.
    fresh.design = EmptyLevelDesign(BoardSize::Medium);
    return session.StartDraft(std::move(fresh));
}

const char* ToolName(BrickTool tool) { return tool == BrickTool::Lock ? "lock" : "ice"; }

}  // namespace

CWorkshopBoard::CWorkshopBoard(const std::string& boardPath, WorkshopSession& session, BoardServices& services)
    : CBaseBoard(boardPath),
      session(session),
      draft(EnterDraft(session)),
      preview(services, DraftPathIn(session.Library().Folder())) {
    background = gApp->GetCachedImage(kBackground);
    // The level My levels asked for replaces the one in the making, which
    // an undo brings back.
    if (std::optional<std::string> name = session.TakeEditRequest()) {
        // Only when the file opens is the draft changed. A failed open keeps the draft as it was
        // and only puts the word on the caption line.
        const LevelCheck opened = session.Library().Open(*name);
        if (opened.opened) {
            draft.Change(opened.design);
            draft.name = *name;
        } else {
            Say(WorkshopText::kOpenFailed);
        }
    }
    // BuildControls has to come first. ShowDesign writes to the panel and dereferences Button()
    // results, and both are null until the controls exist.
    BuildControls();
    ShowDesign();
}

CWorkshopBoard::~CWorkshopBoard() {
    // The buttons and the name field are raw children that the board owns. Each is taken out of
    // the widget tree before it is deleted. The panel is only removed here, and its unique_ptr
    // deletes it after this body.
    for (ButtonWidget* button : buttons) {
        RemoveChild(button);
        delete button;
    }
    RemoveChild(nameField);
    delete nameField;
    RemoveChild(panel.get());
}

void CWorkshopBoard::BuildControls() {
    // Buttons are pushed in the order they are made, and the next arrow's placement below depends
    // on that order.
    auto add = [&](ControlId id, int text, int x, int y) {
        buttons.push_back(MakeCaptionButton(id, this, gApp->GetText(text), x, y));
    };
    add(kSmallButton, WorkshopText::kSmall, kLeft, kRowA);
    add(kMediumButton, WorkshopText::kMedium, kLeft + kButtonStep, kRowA);
    add(kBigButton, WorkshopText::kBig, kLeft + 2 * kButtonStep, kRowA);
    // The campaign level to copy, between its arrows, left of the tools.
    ButtonWidget* previous = MakeImageButton(kPreviousLevelButton, this, std::string(kArrowsPath) + "dif_left_button");
    // The arrow image sits 2 pixels lower than the caption buttons of its row.
    previous->SetBounds(kLeft, kRowB + 2, previous->width, previous->height);
    buttons.push_back(previous);
    add(kCopyButton, WorkshopText::kCopyLevel, kLeft + previous->width + 2, kRowB);
    ButtonWidget* next = MakeImageButton(kNextLevelButton, this, std::string(kArrowsPath) + "dif_right_button");
    // buttons.back() is the copy button added just above, so the next arrow sits 2 pixels to its
    // right.
    const ButtonWidget* copy = buttons.back();
    next->SetBounds(copy->x + copy->width + 2, kRowB + 2, next->width, next->height);
    buttons.push_back(next);
    add(kLockButton, WorkshopText::kLock, kToolsLeft, kRowB);
    add(kIceButton, WorkshopText::kIce, kToolsLeft + kButtonStep, kRowB);

    add(kUndoButton, WorkshopText::kUndo, kLeft, kRowC);
    add(kRedoButton, WorkshopText::kRedo, kLeft + kButtonStep, kRowC);
    add(kPlayButton, WorkshopText::kPlay, kLeft + 2 * kButtonStep, kRowC);
    add(kBackButton, WorkshopText::kBack, kLeft + 3 * kButtonStep, kRowC);
    add(kSaveButton, WorkshopText::kSave, kLeft + 3 * kButtonStep, kRowD);
    for (ButtonWidget* button : buttons) AddChild(button);

    nameField = new LevelNameField(kNameField, this);
    nameField->SetFont(gApp->GetFont(kFontSimpleSmall));
    // maxChars caps characters at the byte limit, which can only be looser than a count in bytes.
    // AllowText then refuses text whose UTF-8 is longer than the limit.
    nameField->maxChars = int(kMaxLevelNameBytes);
    nameField->SetColor(EditWidget::COLOR_BKG, kFieldBackground);
    nameField->SetColor(EditWidget::COLOR_TEXT, Color::White);
    // Example: 8 + 312 - 8 - 170 = 142. The field runs from 142 to 312, kLeft short of the Save
    // button at 320.
    nameField->SetBounds(kLeft + 3 * kButtonStep - kLeft - kNameFieldWidth, kRowD + 3, kNameFieldWidth,
                         kNameFieldHeight);
    nameField->SetText(Utf8ToWide(draft.name));
    AddChild(nameField);

    // fromPanel is true here so ShowDesign does not write the design back into the panel that made
    // the change.
    panel = std::make_unique<LevelSettingsPanel>(draft.design, draft.difficulty,
                                                 [this](const LevelDesign& next) { ChangeDesign(next, true); });
    // Choosing a difficulty is not recorded for undo. It only changes which sheet the preview
    // shows and the bricks edit.
    panel->OnDifficultyChosen([this](int difficulty) {
        draft.difficulty = difficulty;
        ShowDesign(true);
    });
    panel->SetBounds(kPanelAt);
    AddChild(panel.get());
}

ButtonWidget* CWorkshopBoard::Button(ControlId id) const {
    for (ButtonWidget* button : buttons)
        if (button->id == id) return button;
    return nullptr;
}

// ChangeDesign records the design for undo only when it differs. The name is set either way, and
// it also replaces what the field holds.
void CWorkshopBoard::Start(const LevelDesign& design, const std::string& name) {
    ChangeDesign(design);
    draft.name = name;
    nameField->SetText(Utf8ToWide(name));
}

void CWorkshopBoard::ChangeDesign(const LevelDesign& next, bool fromPanel) {
    // When the design is unchanged, nothing is redrawn and the undo history is left alone.
    if (draft.Change(next)) ShowDesign(fromPanel);
}

void CWorkshopBoard::ShowDesign(bool fromPanel) {
    // A failing Show is reported with the save-failed text. The panel and the buttons are still
    // refreshed.
    if (!preview.Show(draft.design, draft.difficulty)) Say(WorkshopText::kSaveFailed);
    // Undo, redo, a new level and the constructor change the draft behind the panel's back, so the
    // panel is given both the design and the difficulty.
    if (!fromPanel) {
        panel->SetDesign(draft.design);
        panel->SetDifficulty(draft.difficulty);
    }
    RefreshControls();
}

void CWorkshopBoard::RefreshControls() {
    EnableCaptionButton(*Button(kUndoButton), draft.history.CanUndo());
    EnableCaptionButton(*Button(kRedoButton), draft.history.CanRedo());
    // The arrows stop at campaign level 1 and at kCampaignLevelCount.
    Button(kPreviousLevelButton)->SetDisabled(draft.copyLevel <= 1);
    Button(kNextLevelButton)->SetDisabled(draft.copyLevel >= kCampaignLevelCount);
    SetCaption(*Button(kCopyButton), FormatWithNumber(gApp->GetText(WorkshopText::kCopyLevel), draft.copyLevel));
}

void CWorkshopBoard::Say(int text) {
    // The word stays for kStatusUpdates updates, counted down in Update. A button release or a
    // brick click clears it at once.
    statusText = text;
    statusUpdates = kStatusUpdates;
}

int CWorkshopBoard::CaptionText() const {
    if (statusUpdates > 0) return statusText;
    return draft.tool == BrickTool::Lock ? WorkshopText::kLockHelp : WorkshopText::kIceHelp;
}

void CWorkshopBoard::ClickBrick(BrickCell cell) {
    // The tool works on a copy. Only when ApplyBrickTool reports a change does ChangeDesign record
    // it.
    LevelDesign next = draft.design;
    if (ApplyBrickTool(next, draft.difficulty, draft.tool, cell)) ChangeDesign(next);
}

void CWorkshopBoard::CopyCampaignLevel() {
    const std::optional<LevelDesign> level = ReadLevelDesign(LevelPath(draft.copyLevel), LevelOrigin::Game);
    // When the campaign level cannot be read, the draft stays as it was.
    if (!level) {
        Say(WorkshopText::kOpenFailed);
        return;
    }
    // A copy is a new level: it is saved under a name of the player's own.
    Start(*level, "");
}

void CWorkshopBoard::StepCopyLevel(int step) {
    // Example: at level 1 a step of -1 gives 0, which is clamped back to 1.
    draft.copyLevel = std::clamp(draft.copyLevel + step, 1, kCampaignLevelCount);
    RefreshControls();
}

void CWorkshopBoard::Save(bool replace) {
    // The name is taken from the field, not from draft.name. draft.name is updated only after a
    // successful save.
    const std::string name = WideToUtf8(nameField->text);
    if (name.empty()) {
        Say(WorkshopText::kNameMissing);
        return;
    }
    if (!IsGoodLevelName(name)) {
        Say(WorkshopText::kNameRefused);
        return;
    }
    switch (session.Library().Save(name, draft.design, replace)) {
        case LevelStoreResult::Saved:
            draft.name = name;
            Say(WorkshopText::kSaved);
            break;
        // On a yes, Save(true) reads the field again, so it uses whatever the field holds at that
        // moment.
        case LevelStoreResult::Conflict: CConfirmDialog::Ask({kTextLevelExists}, [this] { Save(true); }); break;
        case LevelStoreResult::BadName: Say(WorkshopText::kNameRefused); break;
        case LevelStoreResult::WriteFailed: Say(WorkshopText::kSaveFailed); break;
    }
}

// The level saved under the draft's name is played as that level (its
// results are kept for it) when it is what the workshop shows; otherwise
// the draft's own files are played.
void CWorkshopBoard::Play() {
    // Show runs first so the draft file matches the design shown. If it fails, nothing is played.
    if (!preview.Show(draft.design, draft.difficulty)) {
        Say(WorkshopText::kPlayFailed);
        return;
    }
    const bool saved = SavedAsShown();
    LevelLibrary& library = session.Library();
    PlayerLevelPlay play;
    play.name = saved ? draft.name : "";
    play.file = saved ? library.PathOf(draft.name) : preview.DraftPath();
    play.difficulty = draft.difficulty;
    play.returnPath = kWorkshopPath;
    session.RequestPlay(play);
    // The path handed to Leave is the level file itself, and Update later passes it to LoadBoard.
    Leave(play.file);
}

bool CWorkshopBoard::SavedAsShown() {
    LevelLibrary& library = session.Library();
    // Has is checked before Open. The saved file is read again and compared on each call. Only the
    // design is compared, not the difficulty.
    return !draft.name.empty() && library.Has(draft.name) && library.Open(draft.name).design == draft.design;
}

bool CWorkshopBoard::ConfirmQuit() {
    // A level never changed since the workshop started it is not the player's work yet.
    if (!draft.history.CanUndo() || SavedAsShown()) return true;
    // The question takes two text lines. A yes shuts the application down. False is returned so
    // that quitting waits on the dialog.
    CConfirmDialog::Ask({WorkshopText::kUnsavedQuestion, WorkshopText::kUnsavedQuestion + 1}, [] {
        if (gApp) gApp->Shutdown();
    });
    return false;
}

void CWorkshopBoard::Leave(std::string nextPath) {
    // Only the first destination is kept. Calls made while the screen fades are ignored.
    if (!leavingTo.empty()) return;
    leavingTo = std::move(nextPath);
    GetScreenFade().StartFadeOut();
}

void CWorkshopBoard::OnButtonRelease(int id) {
    // Once the board is leaving, buttons do nothing.
    if (!leavingTo.empty()) return;
    gApp->PlaySoundByName(kClickSound);
    // The status word is cleared before the action, so a word the action says itself still shows.
    statusUpdates = 0;
    switch (id) {
        // A new empty level has no name, so saving it needs one typed into the field.
        case kSmallButton: Start(EmptyLevelDesign(BoardSize::Small), ""); break;
        case kMediumButton: Start(EmptyLevelDesign(BoardSize::Medium), ""); break;
        case kBigButton: Start(EmptyLevelDesign(BoardSize::Big), ""); break;
        case kPreviousLevelButton: StepCopyLevel(-1); break;
        case kNextLevelButton: StepCopyLevel(1); break;
        case kCopyButton: CopyCampaignLevel(); break;
        case kLockButton: draft.tool = BrickTool::Lock; break;
        case kIceButton: draft.tool = BrickTool::Ice; break;
        case kUndoButton:
            // Undo and Redo report whether they moved. ShowDesign then brings the panel back in
            // step with the draft.
            if (draft.Undo()) ShowDesign();
            break;
        case kRedoButton:
            if (draft.Redo()) ShowDesign();
            break;
        case kSaveButton: Save(false); break;
        case kPlayButton: Play(); break;
        case kBackButton: Leave(kMainMenuPath); break;
        default: break;
    }
}

void CWorkshopBoard::OnMouseDown(int x, int y, int /*button*/, int /*clicks*/) {
    // Keys go to the workshop again once the player is done with the name.
    if (manager) manager->SetFocusWidget(this);
    if (!leavingTo.empty()) return;
    // BrickAt gives nothing outside the shown bricks, so clicks elsewhere on the board change
    // nothing.
    if (std::optional<BrickCell> cell = preview.BrickAt(x, y)) {
        statusUpdates = 0;
        ClickBrick(*cell);
    }
}

// The hovered brick is tracked even while leaving, but clicks are not taken then.
void CWorkshopBoard::OnMouseMove(int x, int y) { hoveredBrick = preview.BrickAt(x, y); }

void CWorkshopBoard::OnMouseLeave() { hoveredBrick.reset(); }

void CWorkshopBoard::OnKeyDown(int key) {
    if (!leavingTo.empty()) return;
    if (key == KEYCODE_ESCAPE) {
        Leave(kMainMenuPath);
        return;
    }
    // Example: Ctrl+Z undoes, while Ctrl+Shift+Z and Ctrl+Y redo. Keys pressed without Ctrl, other
    // than Escape, are ignored.
    const bool ctrl = manager && manager->IsKeyDown(KEYCODE_CONTROL);
    const bool shift = manager && manager->IsKeyDown(KEYCODE_SHIFT);
    if (!ctrl) return;
    bool changed = false;
    if (key == 'Z' && !shift)
        changed = draft.Undo();
    else if (key == 'Y' || key == 'Z')
        changed = draft.Redo();
    if (changed) ShowDesign();
}

// The name field holds the focus while the name is typed: Escape still
// leaves the workshop.
bool CWorkshopBoard::AllowKey(int, int key) {
    // Keys other than Escape go on to the name field. Escape is handled as the board's own key and
    // kept from the field.
    if (key != KEYCODE_ESCAPE) return true;
    OnKeyDown(key);
    return false;
}

bool CWorkshopBoard::AllowText(int, const std::wstring& text) { return WideToUtf8(text).size() <= kMaxLevelNameBytes; }

// Whenever the field reports its text, the level is saved just as with the Save button, without
// replacing a level of that name.
void CWorkshopBoard::OnEditText(int, const std::wstring&) { Save(false); }

void CWorkshopBoard::Update() {
    CBaseBoard::Update();
    // While the application is inactive, the status word does not count down and the board does
    // not change.
    if (!gApp->IsActive()) return;
    // The next board is loaded only after the fade-out is done.
    if (!leavingTo.empty() && GetScreenFade().IsIdle()) {
        gApp->LoadBoard(leavingTo, false);
        return;  // the board is gone
    }
    if (statusUpdates > 0) --statusUpdates;
}

void CWorkshopBoard::Draw(Graphics* g) {
    CBaseBoard::Draw(g);
    // The background is drawn over whatever the base board drew. The hover outline, labels, tool
    // outline and name box all go on top of the field.
    g->DrawImage(background, 0, 0);
    preview.Draw(g);
    DrawHoveredBrick(g);
    DrawLabels(g);
    DrawSelection(g);
    DrawNameBox(g);
}

void CWorkshopBoard::DrawLabels(Graphics* g) {
    Font* font = gApp->GetFont(kFontSimpleSmall);
    auto label = [&](int text, int left, int right, int baseline) {
        // smaller is declared once per label, so a font that FontForLine places there lives until
        // that label is drawn.
        std::unique_ptr<Font> smaller;
        const std::wstring& words = gApp->GetText(text);
        DrawTextAt(*g, FontForLine(font, smaller, words, right - left), words, float(left), float(baseline));
    };
    label(WorkshopText::kNewLevel, kLeft + 2, kLeft + 2 + kNewLevelLabelRoom, kLabelsRowA);
    label(WorkshopText::kCopyFrom, kLeft + 2, kLeft + 2 + kCopyLabelRoom, kLabelsRowB);
    label(WorkshopText::kTool, kToolsLeft + 2, kToolsLeft + 2 + kToolsLabelRoom, kLabelsRowB);
    std::unique_ptr<Font> smallerName;
    const std::wstring& name = gApp->GetText(WorkshopText::kName);
    // The name label ends kLeft to the left of the field. Example: 142 - 8 = 134, on baseline 520
    // + 21 = 541.
    DrawTextRight(*g, FontForLine(font, smallerName, name, kNameLabelRoom), name, float(nameField->x - kLeft),
                  kRowD + 21);

    std::unique_ptr<Font> smaller;
    const std::wstring& caption = gApp->GetText(CaptionText());
    // The caption is centred at x 400, the middle of the 800-wide screen.
    DrawTextCentred(*g, FontForLine(font, smaller, caption, kCaptionLineRoom), caption, 400, kCaptionLineBaseline);
}

// The tool in hand is outlined.
void CWorkshopBoard::DrawSelection(Graphics* g) {
    const ButtonWidget* button = Button(draft.tool == BrickTool::Lock ? kLockButton : kIceButton);
    g->PushState();
    g->SetColor(kSelectionColour);
    // The two rectangles, one pixel apart, make a frame two pixels thick around the button.
    g->DrawRect(button->x - 2, button->y - 2, button->width + 3, button->height + 3);
    g->DrawRect(button->x - 1, button->y - 1, button->width + 1, button->height + 1);
    g->PopState();
}

void CWorkshopBoard::DrawHoveredBrick(Graphics* g) {
    // A remembered brick that the preview no longer shows, such as after a switch to a smaller
    // board, is not outlined.
    const std::optional<Point> centre = hoveredBrick ? preview.ShownCentre(*hoveredBrick) : std::nullopt;
    if (!centre) return;
    g->PushState();
    g->SetColor(kSelectionColour);
    // The sides are 38 and 36 pixels, which gives an outline two pixels thick around the brick's
    // centre.
    for (int half : {kHoverHalfSize, kHoverHalfSize - 1})
        g->DrawRect(centre->x - half, centre->y - half, 2 * half, 2 * half);
    g->PopState();
}

// The name field writes its text bare: the box under it is the workshop's.
void CWorkshopBoard::DrawNameBox(Graphics* g) {
    g->PushState();
    g->SetColor(kFieldBackground);
    g->FillRect(nameField->x, nameField->y, nameField->width, nameField->height);
    g->SetColor(kNameBoxEdge);
    // The edge is drawn one pixel narrower and shorter so it stays inside the field's bounds.
    g->DrawRect(nameField->x, nameField->y, nameField->width - 1, nameField->height - 1);
    g->PopState();
}

void CWorkshopBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Key("workshop");
    json.BeginObject();
    json.Field("name", draft.name);
    json.Field("name_field", WideToUtf8(nameField->text));
    json.Field("board_size", int(draft.design.boardSize));
    json.Field("lagoon", draft.design.look.lagoon);
    json.Field("brick_rows_left_out", draft.design.look.bottomBrickRowsLeftOut);
    json.Field("difficulty", draft.difficulty);
    json.Field("tool", ToolName(draft.tool));
    json.Field("copy_level", draft.copyLevel);
    json.Field("undo_steps", int(draft.history.UndoCount()));
    json.Field("redo_steps", int(draft.history.RedoCount()));
    json.Field("caption_text", CaptionText());
    json.Field("leaving_to", leavingTo);
    // Each brick of the edited sheet where it is shown, with its marks.
    json.Key("bricks");
    json.BeginArray();
    // draft.difficulty indexes the design's sheets, so it must be a valid sheet index.
    const LevelSheet& sheet = draft.design.sheets[size_t(draft.difficulty)];
    // All 10 rows and 6 columns are tried. Only cells that the preview shows are written, so
    // smaller boards list fewer bricks.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 6; ++column) {
            const BrickCell cell{column, row};
            const std::optional<Point> at = preview.ShownCentre(cell);
            if (!at) continue;
            const BrickMarks marks = MarksOf(sheet, cell);
            json.BeginObject();
            json.Field("column", column);
            json.Field("row", row);
            json.Field("x", at->x);
            json.Field("y", at->y);
            json.Field("locked", marks.locked);
            json.Field("iced", marks.iced);
            json.EndObject();
        }
    }
    json.EndArray();
    json.Key("buttons");
    json.BeginObject();
    for (const ButtonWidget* button : buttons) {
        // Buttons are keyed by their numeric id, and x and y are their centres. The name field is
        // not among them.
        json.Key(std::to_string(button->id));
        json.BeginObject();
        json.Field("x", button->x + button->width / 2);
        json.Field("y", button->y + button->height / 2);
        json.Field("disabled", button->disabled);
        json.EndObject();
    }
    json.EndObject();
    json.EndObject();
}

}  // namespace Qorlu
