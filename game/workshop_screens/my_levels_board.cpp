// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/my_levels_board.h"

#include <algorithm>
#include <filesystem>

#include "framework/app/app_paths.h"
#include "framework/app/key_codes.h"
#include "framework/util/codepage.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/image_button.h"
#include "game/workshop/level_sharing.h"
#include "game/workshop/workshop_session.h"
#include "game/workshop/workshop_texts.h"
#include "game/workshop_screens/my_levels_texts.h"

namespace Qorlu {
namespace {

// The folder of this screen's own pictures: its panels and most of its buttons are named under it.
constexpr const char* kParts = "images/mainmenu/my_levels/";
// The difficulty arrows and the list's scroll arrows are taken from the profile menu's pictures.
constexpr const char* kProfileParts = "images/mainmenu/profile_menuparts/";
// The difficulty the automatic player proves a level on: the campaign's
// levels it is compared with were measured there.
constexpr int kProofDifficulty = 1;

// Converts each name from UTF-8 and puts ", " before every name after the first, so {"a", "b"}
// gives L"a, b" and an empty list gives an empty string.
std::wstring JoinNames(const std::vector<std::string>& names) {
    std::wstring joined;
    for (const std::string& name : names) joined += (joined.empty() ? L"" : L", ") + Utf8ToWide(name);
    return joined;
}

}  // namespace

// Loads the panels, makes and places every button, then reads the library and chooses its first
// level, if there is one.
CMyLevelsBoard::CMyLevelsBoard(const std::string& boardPath, WorkshopSession& session)
    : CBaseBoard(boardPath), session(session) {
    background = gApp->GetCachedImage("images/mainmenu/menuparts/background_00");
    listPanel = gApp->GetCachedImage(std::string(kParts) + "list_panel");
    detailPanel = gApp->GetCachedImage(std::string(kParts) + "detail_panel");
    notePanel = gApp->GetCachedImage(std::string(kParts) + "note_panel");
    // The profile's difficulty is clamped into 0..2; with no active profile, difficulty keeps its
    // initial value.
    if (const Profile* profile = gApp->Profiles().ActiveProfile()) difficulty = std::clamp(profile->difficulty, 0, 2);

    // Every button but Back has a disabled face, because UpdateButtons disables each of them in
    // some state and never Back.
    const struct {
        ButtonId id;
        const char* picture;
        int faces;
    } kButtons[] = {
        {kPlayButton, "button_play", kFaceDown | kFaceDisabled},
        {kProveButton, "button_prove", kFaceDown | kFaceDisabled},
        {kExportButton, "button_export", kFaceDown | kFaceDisabled},
        {kExportAllButton, "button_export_all", kFaceDown | kFaceDisabled},
        {kRemoveButton, "button_remove", kFaceDown | kFaceDisabled},
        {kImportButton, "button_import", kFaceDown | kFaceDisabled},
        {kBackButton, "button_back", kFaceDown},
    };
    // A button is later found as buttons[id - 1], so the order of adding here and below must
    // follow the ids, the first added having id 1.
    for (const auto& b : kButtons) AddButton(b.id, kParts + std::string(b.picture), b.faces);
    AddButton(kEasierButton, kProfileParts + std::string("dif_left_button"), kFaceDown);
    AddButton(kHarderButton, kProfileParts + std::string("dif_right_button"), kFaceDown);
    AddButton(kScrollUpButton, kProfileParts + std::string("arrow_up"), kFaceDown);
    AddButton(kScrollDownButton, kProfileParts + std::string("arrow_down"), kFaceDown);
    AddButton(kEditButton, kParts + std::string("button_edit"), kFaceDown | kFaceDisabled);
    // Two columns of four rows 40 pixels apart; Edit, for one, lands at (500, 322 + 3 * 40) =
    // (500, 442).
    constexpr int kLeftColumn = 500, kRightColumn = 645, kFirstRow = 322, kRowStep = 40;
    const struct {
        ButtonId id;
        int x, y;
    } kPlaces[] = {
        {kPlayButton, kLeftColumn, kFirstRow},
        {kProveButton, kRightColumn, kFirstRow},
        {kExportButton, kLeftColumn, kFirstRow + kRowStep},
        {kExportAllButton, kRightColumn, kFirstRow + kRowStep},
        {kRemoveButton, kLeftColumn, kFirstRow + 2 * kRowStep},
        {kImportButton, kRightColumn, kFirstRow + 2 * kRowStep},
        {kEditButton, kLeftColumn, kFirstRow + 3 * kRowStep},
        {kBackButton, kRightColumn, kFirstRow + 3 * kRowStep},
        {kEasierButton, 524, 262},
        {kHarderButton, 735, 262},
        {kScrollUpButton, kListLeft + kListWidth + 4, kListTop},
        {kScrollDownButton, kListLeft + kListWidth + 4, kListTop + kVisibleRows * kRowHeight - 24},
    };
    // Only the position is set; each button keeps the size its picture gave it.
    for (const auto& p : kPlaces) {
        ButtonWidget* b = buttons[size_t(p.id - 1)];
        b->SetBounds(p.x, p.y, b->width, b->height);
    }
    ReadLevels();
    list.Select(levels.empty() ? -1 : 0);
    UpdateButtons();
}

CMyLevelsBoard::~CMyLevelsBoard() {
    // A question about this screen's levels must not outlive it: its
    // answer calls back into the screen.
    if (question && gApp->FindDialog(kDialogConfirm) == question) gApp->CloseDialog(kDialogConfirm);
    for (ButtonWidget* button : buttons) {
        RemoveChild(button);
        delete button;
    }
}

// Makes a picture button that reports to this board; its index in buttons is the order it was
// added in.
void CMyLevelsBoard::AddButton(int id, const std::string& picture, int faces) {
    ButtonWidget* button = MakeImageButton(id, this, picture, faces);
    buttons.push_back(button);
    AddChild(button);
}

// --- The levels --------------------------------------------------------------

void CMyLevelsBoard::ReadLevels() {
    // Rebuilds the whole list from the library; a row gets a record only when the results hold one
    // for that name and that design.
    levels.clear();
    LevelLibrary& library = session.Library();
    LevelResults& results = session.Results();
    for (const std::string& name : library.Names()) {
        LevelRow row{name, library.Open(name).design, std::nullopt};
        if (const LevelRecord* record = results.Find(name, row.design)) row.record = *record;
        levels.push_back(std::move(row));
    }
    // While the list shows import files, its count stays theirs; StopChoosingImport sets it back
    // to the levels.
    if (!choosingImport) list.SetCount(int(levels.size()));
}

// Selects the row with that name; the last match wins, and with no match the selection is left as
// it was.
void CMyLevelsBoard::ChooseLevel(const std::string& name) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == name) list.Select(int(i));
}

const CMyLevelsBoard::LevelRow* CMyLevelsBoard::ChosenLevel() const {
    const int row = list.Selected();
    // Null while the list shows import files, since its rows are files then, and for a selection
    // out of range such as -1.
    return !choosingImport && row >= 0 && row < int(levels.size()) ? &levels[size_t(row)] : nullptr;
}

std::string CMyLevelsBoard::ExportsFolder() const { return ExportsFolderIn(gApp->GetAppDataFolder()); }

// --- Input -------------------------------------------------------------------

void CMyLevelsBoard::OnButtonEnter(int /*id*/) { gApp->PlaySound(kSoundWoodButtonOver); }

void CMyLevelsBoard::OnButtonRelease(int id) {
    // Clicks are ignored during the fade out and while a confirm question is open; every handled
    // click ends in UpdateButtons.
    if (leaving || gApp->IsDialogOpen(kDialogConfirm)) return;
    gApp->PlaySound(kSoundWoodButtonClick);
    switch (id) {
        case kPlayButton: Play(); break;
        case kProveButton: Prove(); break;
        case kExportButton:
            if (const LevelRow* level = ChosenLevel()) Export({level->name}, level->name);
            break;
        // Exports every level in the library, whatever is chosen.
        case kExportAllButton: Export(session.Library().Names(), kAllLevelsExportName); break;
        case kRemoveButton: AskToRemove(); break;
        case kEditButton: Edit(); break;
        case kImportButton:
            // Import works in two presses: the first lists the files in the exports folder, the
            // second imports the chosen one.
            if (choosingImport)
                ImportChosen();
            else
                StartChoosingImport();
            break;
        case kBackButton:
            // Back first leaves the choice of an import and only otherwise leaves the screen.
            if (choosingImport)
                StopChoosingImport();
            else
                Leave(Command::ToMainMenu);
            break;
        // The difficulty stays within 0..kDifficultyCount - 1; the buttons are also disabled at
        // either end.
        case kEasierButton: difficulty = std::max(difficulty - 1, 0); break;
        case kHarderButton: difficulty = std::min(difficulty + 1, kDifficultyCount - 1); break;
        case kScrollUpButton: list.Scroll(-1); break;
        case kScrollDownButton: list.Scroll(1); break;
        default: break;
    }
    UpdateButtons();
}

void CMyLevelsBoard::OnKeyDown(int key) {
    if (leaving || gApp->IsDialogOpen(kDialogConfirm)) return;
    // Escape acts as Back. Down from no selection (-1) chooses row 0 when the list has any rows.
    if (key == KEYCODE_ESCAPE)
        OnButtonRelease(kBackButton);
    else if (key == KEYCODE_UP && list.Selected() > 0)
        list.Select(list.Selected() - 1);
    else if (key == KEYCODE_DOWN && list.Selected() + 1 < list.Count())
        list.Select(list.Selected() + 1);
    UpdateButtons();
}

void CMyLevelsBoard::OnMouseDown(int x, int y, int button, int clicks) {
    CBaseBoard::OnMouseDown(x, y, button, clicks);
    // The base board sees every press; only presses between the list's left and right edges choose
    // a row.
    if (leaving || x < kListLeft || x >= kListLeft + kListWidth) return;
    // RowAt takes y relative to the list's top and gives a negative row for a press outside its
    // rows.
    const int row = list.RowAt(y - kListTop, kRowHeight);
    if (row < 0) return;
    list.Select(row);
    UpdateButtons();
}

void CMyLevelsBoard::OnMouseWheel(int delta) {
    // A row a notch; turned away from the player, the list moves up.
    list.Scroll(-delta);
    UpdateButtons();
}

void CMyLevelsBoard::UpdateButtons() {
    const bool chosen = ChosenLevel() != nullptr;
    // Remove is disabled only for the level being proven; Prove is disabled for every level while
    // any proof runs, so only one runs at a time.
    const bool provingChosen = chosen && proving && proving->name == ChosenLevel()->name;
    auto button = [this](ButtonId id) { return buttons[size_t(id - 1)]; };
    button(kPlayButton)->SetDisabled(!chosen);
    button(kProveButton)->SetDisabled(!chosen || proving.has_value());
    button(kExportButton)->SetDisabled(!chosen);
    button(kExportAllButton)->SetDisabled(choosingImport || levels.empty());
    button(kRemoveButton)->SetDisabled(!chosen || provingChosen);
    button(kEditButton)->SetDisabled(!chosen || choosingImport);
    // While choosing an import, Import needs a chosen file; otherwise it is always enabled.
    button(kImportButton)->SetDisabled(choosingImport && list.Selected() < 0);
    button(kEasierButton)->SetDisabled(difficulty == 0);
    button(kHarderButton)->SetDisabled(difficulty == kDifficultyCount - 1);
    button(kEasierButton)->SetVisible(!choosingImport);
    button(kHarderButton)->SetVisible(!choosingImport);
    button(kScrollUpButton)->SetVisible(list.CanScrollUp());
    button(kScrollDownButton)->SetVisible(list.CanScrollDown());
}

// --- Playing and leaving -----------------------------------------------------

void CMyLevelsBoard::Play() {
    const LevelRow* level = ChosenLevel();
    if (!level) return;
    const std::string file = session.Library().PathOf(level->name);
    // The play request carries the chosen difficulty; playPath makes Update load the level's file
    // after the fade instead of following a command.
    session.RequestPlay({level->name, file, difficulty, kMyLevelsPath});
    playPath = file;
    Leave({});
}

void CMyLevelsBoard::Edit() {
    const LevelRow* level = ChosenLevel();
    if (!level) return;
    session.EditLevel(level->name);
    Leave(Command::ToWorkshop);
}

// Setting leaving blocks input at once; the actual move happens in Update once the fade is idle.
void CMyLevelsBoard::Leave(const std::string& leaveTo) {
    leaving = true;
    leaveCommand = leaveTo;
    GetScreenFade().StartFadeOut();
}

void CMyLevelsBoard::Update() {
    CBaseBoard::Update();
    // The proof is polled on every frame, even during the fade out.
    PollProof();
    if (!leaving || !GetScreenFade().IsIdle()) return;
    // Loading replaces this board; nothing of it may be touched after.
    if (!playPath.empty()) {
        gApp->LoadBoard(playPath, false);
        return;
    }
    SetCommand(leaveCommand);
    FollowCommand();
}

// --- Proving -----------------------------------------------------------------

void CMyLevelsBoard::Prove() {
    const LevelRow* level = ChosenLevel();
    // A second proof is not started while one runs.
    if (!level || proving) return;
    const std::string simulator = FindSimulator(ProgramFolder());
    if (simulator.empty()) {
        note = {kTextNoSimulator, {}};
        return;
    }
    std::error_code error;
    // If the current folder cannot be read, current_path with an error code gives an empty path,
    // so dataFolder is empty.
    const std::string dataFolder = std::filesystem::current_path(error).string();
    std::string why;
    std::unique_ptr<BackgroundProof> proof =
        BackgroundProof::Start(simulator, session.Library().PathOf(level->name), kProofDifficulty, dataFolder, why);
    if (!proof) {
        note = {kTextProofNotRun, Utf8ToWide(why)};
        return;
    }
    // The design is kept so the verdict is stored against the design that was proven, even if the
    // level changes meanwhile.
    proving = Proving{level->name, level->design, std::move(proof)};
    note = {kTextProving, Utf8ToWide(level->name)};
}

// True while a proof is still running after this poll.
bool CMyLevelsBoard::PollBackgroundWork() {
    PollProof();
    return proving.has_value();
}

void CMyLevelsBoard::PollProof() {
    if (!proving) return;
    // Running leaves everything as it is; a verdict is stored and saved; any other outcome shows
    // the proof's reason.
    const BackgroundProof::Outcome outcome = proving->proof->Poll();
    if (outcome == BackgroundProof::Outcome::Running) return;
    if (outcome == BackgroundProof::Outcome::Verdict) {
        const LevelProof verdict = *proving->proof->Verdict();
        LevelResults& results = session.Results();
        results.SetProof(proving->name, proving->design, verdict);
        results.Save();
        note = {verdict.proved ? kTextLevelProven : kTextLevelUnproven, Utf8ToWide(proving->name)};
    } else {
        note = {kTextProofNotRun, Utf8ToWide(proving->proof->Reason())};
    }
    // Once the proof ends, the rows are read again so the new record shows, and Prove and Remove
    // are enabled again.
    proving.reset();
    ReadLevels();
    UpdateButtons();
}

// --- Removing ----------------------------------------------------------------

void CMyLevelsBoard::AskToRemove() {
    if (!ChosenLevel()) return;
    // The question is kept so the destructor can close it; its answer calls back into this board.
    question = CConfirmDialog::Ask({kTextRemoveQuestion, kTextRemoveQuestionMore}, [this] { RemoveChosen(); });
}

void CMyLevelsBoard::RemoveChosen() {
    const LevelRow* level = ChosenLevel();
    // The choice is checked again when the answer comes, and the level being proven is never
    // removed.
    if (!level || (proving && proving->name == level->name)) return;
    const std::string name = level->name;
    // The level's results are forgotten only when the library removed it; the list is read again
    // either way.
    if (session.Library().Remove(name)) {
        session.Results().Forget(name);
        session.Results().Save();
    }
    ReadLevels();
    UpdateButtons();
}

// --- Sharing -----------------------------------------------------------------

void CMyLevelsBoard::Export(const std::vector<std::string>& names, const std::string& fileName) {
    if (names.empty()) return;
    const std::string folder = ExportsFolder();
    std::error_code error;
    // A failure to create the folder is not reported here; it shows as a failed export below.
    std::filesystem::create_directories(folder, error);
    // FreeExportPath builds the file's path in the folder from fileName.
    const std::string path = FreeExportPath(folder, fileName);
    if (session.Library().Export(names, path))
        note = {kTextExportedTo, Utf8ToWide(path)};
    else
        note = {kTextExportFailed, Utf8ToWide(folder)};
}

void CMyLevelsBoard::StartChoosingImport() {
    // From here the list counts files, so ChosenLevel is null and the buttons that need a level
    // are disabled.
    importFiles = ImportableFiles(ExportsFolder());
    choosingImport = true;
    list.SetCount(int(importFiles.size()));
    list.Select(importFiles.empty() ? -1 : 0);
    note = {importFiles.empty() ? kTextNothingToImport : kTextImportFrom, Utf8ToWide(ExportsFolder())};
}

// Back to the levels, with the first one chosen again.
void CMyLevelsBoard::StopChoosingImport() {
    choosingImport = false;
    list.SetCount(int(levels.size()));
    list.Select(levels.empty() ? -1 : 0);
}

void CMyLevelsBoard::ImportChosen() {
    const int row = list.Selected();
    if (row < 0 || row >= int(importFiles.size())) return;
    // The file's name is appended straight to the folder's path.
    Import(ExportsFolder() + importFiles[size_t(row)], false);
}

void CMyLevelsBoard::Import(const std::string& path, bool replace) {
    const LevelImport result = session.Library().Import(path, replace);
    // On a refusal nothing is imported and the list stays on the import files.
    if (result.read.refusal != LevelSetRefusal::None) {
        // The first fault names the file, the line and what is wrong.
        const std::string detail = result.read.faults.empty() ? result.read.detail : result.read.faults[0].Describe();
        note = {RefusalTextId(result.read.refusal), Utf8ToWide(detail)};
        return;
    }
    StopChoosingImport();
    ReadLevels();
    // The first imported level becomes the chosen one.
    if (!result.imported.empty()) ChooseLevel(result.imported.front());
    if (!result.conflicts.empty()) {
        // The levels of free names are in; the others wait for the answer.
        note = {kTextLevelExists, JoinNames(result.conflicts)};
        // A yes imports the same file again with replacing allowed.
        question = CConfirmDialog::Ask({kTextReplaceQuestion}, [this, path] { Import(path, true); });
    } else {
        // writeFailed picks the text; the names shown are those imported either way.
        note = {result.writeFailed ? kTextImportWriteFailed : kTextImported, JoinNames(result.imported)};
    }
}

}  // namespace Qorlu
