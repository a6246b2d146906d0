// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "My levels": the player's own and imported levels in a list that scrolls,
// each with its proven mark and the campaign level it plays like, and for
// the chosen one its best win on each difficulty (kept apart from the
// campaign's results). The chosen level is played on a difficulty chosen
// here, proved by the automatic player in the background with a progress
// bar, removed after asking, or exported; levels shared by others are
// imported from the exports folder, and one of a name already taken only
// after the player agrees to replace it. Back and Escape lead to the main
// menu.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "game/app/base_board.h"
#include "game/levels/level_sheet.h"
#include "game/workshop/level_results.h"
#include "game/workshop_screens/background_proof.h"
#include "game/workshop_screens/scroll_list.h"

namespace Qorlu {

class ButtonWidget;
class Dialog;
class Image;
class WorkshopSession;

class CMyLevelsBoard : public CBaseBoard {
public:
    enum ButtonId {
        kPlayButton = 1,
        kProveButton,
        kExportButton,
        kExportAllButton,
        kRemoveButton,
        kImportButton,
        kBackButton,
        kEasierButton,
        kHarderButton,
        kScrollUpButton,
        kScrollDownButton,
        kEditButton,
    };
    static constexpr int kVisibleRows = 11;
    static constexpr int kRowHeight = 44;
    static constexpr int kListLeft = 35, kListTop = 78, kListWidth = 410;

    CMyLevelsBoard(const std::string& path, WorkshopSession& session);
    ~CMyLevelsBoard() override;

    void InitBoard() override {}
    void Update() override;
    void Draw(Graphics* g) override;
    void OnButtonRelease(int id) override;
    void OnButtonEnter(int id) override;
    void OnKeyDown(int key) override;
    using CBaseBoard::OnMouseDown;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseWheel(int delta) override;
    bool PollBackgroundWork() override;
    void WriteState(JsonWriter& json) const override;

    // The rows of the list: the levels, or while an import is being chosen
    // the files it can be chosen from.
    bool IsChoosingImport() const { return choosingImport; }
    const ScrollList& List() const { return list; }
    int Difficulty() const { return difficulty; }

private:
    // A level as the list shows it.
    struct LevelRow {
        std::string name;
        LevelDesign design;
        std::optional<LevelRecord> record;

        std::optional<LevelProof> Proof() const { return record ? record->proof : std::nullopt; }
        std::optional<LevelBest> Best(int difficulty) const {
            return record ? record->best[size_t(difficulty)] : std::nullopt;
        }
    };
    // The proof under way.
    struct Proving {
        std::string name;
        LevelDesign design;  // as it was proved: the verdict holds for it
        std::unique_ptr<BackgroundProof> proof;
    };
    // The note under the buttons: a game text and a line of its own (a
    // path, names), or nothing.
    struct Note {
        int text = 0;
        std::wstring detail;
    };

    void ReadLevels();
    void ChooseLevel(const std::string& name);
    const LevelRow* ChosenLevel() const;
    std::string ExportsFolder() const;

    void Play();
    // Opens the chosen level in the workshop.
    void Edit();
    void Prove();
    void PollProof();
    void AskToRemove();
    void RemoveChosen();
    void Export(const std::vector<std::string>& names, const std::string& fileName);
    void StartChoosingImport();
    void StopChoosingImport();
    void ImportChosen();
    void Import(const std::string& path, bool replace);
    void Leave(const std::string& command);
    void UpdateButtons();

    void AddButton(int id, const std::string& picture, int faces);
    void DrawList(Graphics& g);
    void DrawDetails(Graphics& g);
    void DrawProgress(Graphics& g, float top);
    void DrawNote(Graphics& g);
    void DrawDifficulty(Graphics& g);

    WorkshopSession& session;
    std::vector<LevelRow> levels;
    std::vector<std::string> importFiles;
    bool choosingImport = false;
    ScrollList list{kVisibleRows};
    int difficulty = 1;
    std::optional<Proving> proving;
    Note note;
    // Set once the player chose a way out: the fade runs, then it is taken.
    bool leaving = false;
    std::string leaveCommand;
    std::string playPath;

    Image* background = nullptr;
    Image* listPanel = nullptr;
    Image* detailPanel = nullptr;
    Image* notePanel = nullptr;
    std::unique_ptr<Font> smallerName, smallerLabel;
    std::vector<ButtonWidget*> buttons;  // children, owned
    Dialog* question = nullptr;          // registered with (and owned by) the application
};

}  // namespace Qorlu
