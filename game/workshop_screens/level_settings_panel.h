// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of a level in the workshop: every value a level file holds
// outside its bricks, for one difficulty, on a few pages (Baskets, Balls,
// Hazards, Slots, Look, More). Each value stands as a caption, the value
// and its steppers: a number steps within the range the game plays and
// stops at its ends, a choice goes round. A click on a number lets the
// player type one; a value outside the range is refused with the range
// shown and never stored.
//
// The panel holds a copy of the design and nothing else of the workshop:
// each change it makes goes to its owner through DesignChanged with the
// whole new design; the owner hands designs back in through SetDesign
// (after an undo, say). A fault the checker finds in the difficulty's file
// is shown at the bottom, in the checker's words.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"
#include "game/levels/level_sheet.h"
#include "game/workshop_screens/settings_pages.h"

namespace Qorlu {

class ValueEntry;

class LevelSettingsPanel : public Widget, public EditListener {
public:
    using DesignChanged = std::function<void(const LevelDesign&)>;
    using DifficultyChosen = std::function<void(int difficulty)>;

    // The size at which every page shows whole; a smaller panel scrolls.
    static constexpr int kPreferredWidth = 360;
    static constexpr int kPreferredHeight = 560;
    // Where its words stand, all written in the small simple font: a page's
    // name on its tab, a value in its box (a range's two in narrower ones),
    // a caption beside its value or, where it is too long, on a line of its
    // own across the panel.
    static constexpr int kMargin = 10;
    static constexpr int kTabsPerRow = 3;
    static constexpr int kTabGap = 4;
    static constexpr int kValueWidth = 124;
    static constexpr int kStepperWidth = 22;
    static constexpr int kRangeValueWidth = 48;
    static constexpr int kTextPadding = 6;
    static constexpr int TabWidth(int panelWidth) {
        return (panelWidth - 2 * kMargin - (kTabsPerRow - 1) * kTabGap) / kTabsPerRow;
    }

    LevelSettingsPanel(const LevelDesign& design, int difficulty, DesignChanged changed);
    ~LevelSettingsPanel() override;

    // A design from outside (an undo, a level opened): shown, not reported.
    void SetDesign(const LevelDesign& design);
    // The difficulty whose file the panel edits; the panel's own arrows
    // choose it too and report it here, when given.
    void SetDifficulty(int difficulty);
    void OnDifficultyChosen(DifficultyChosen chosen) { difficultyChosen = std::move(chosen); }
    void ShowPage(SettingsPage page);

    const LevelDesign& Design() const { return design; }
    int Difficulty() const { return difficulty; }
    SettingsPage Page() const { return page; }
    bool IsTyping() const;
    // Why the last typed value was refused, or else the checker's first
    // fault in the difficulty's file; empty when all is well.
    std::wstring Message() const;

    // Where the controls stand, in the panel's coordinates; an empty
    // rectangle for one not shown (another page, scrolled away).
    Rect TabRect(SettingsPage tab) const;
    Rect DifficultyArrowRect(int direction) const;
    Rect StepperRect(std::string_view key, int direction) const;
    Rect ValueRect(std::string_view key) const;
    // The arrows that scroll a page taller than the panel, up (-1) or down.
    Rect ScrollArrowRect(int direction) const;

    using Widget::OnMouseDown;
    using Widget::OnMouseUp;
    using Widget::SetBounds;
    void SetBounds(int x, int y, int w, int h) override;
    void Draw(Graphics* g) override;
    void Update() override;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseUp(int x, int y, int button, int clicks) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseDrag(int x, int y) override;
    void OnMouseLeave() override;
    void OnMouseWheel(int delta) override;
    void OnEditText(int id, const std::wstring& text) override;

private:
    // One value's controls: its steppers and the box showing it.
    struct Cell {
        std::string key;
        Rect minus, value, plus;
    };
    struct PlacedRow {
        SettingsRow row;
        Rect caption;
        std::vector<Cell> cells;
    };
    enum class Act { Tab, Difficulty, Step, Value, Scroll };
    struct Hotspot {
        Rect at;
        Act act;
        int number;  // the page, the direction
        std::string key;
    };

    void LayOut();
    void PlaceRows();
    int PlaceRow(const SettingsRow& row, int top);
    void Perform(const Hotspot& hotspot);
    void Step(const std::string& key, int direction);
    void StartTyping(const std::string& key);
    void EndTyping(bool keep);
    // Stores a typed value, or says why not; true when it was stored.
    bool Commit(const std::string& key, const std::wstring& typed);
    void Changed();
    void Scroll(int rows);
    const Hotspot* HotspotAt(int x, int y) const;
    void Hover(int x, int y);
    Rect ArrowRect(Act act, int direction) const;
    const Cell* FindCell(std::string_view key) const;
    std::wstring Caption(const SettingsRow& row) const;
    // The caption of the row that shows the value.
    std::wstring CaptionOf(std::string_view key) const;

    void DrawHeader(Graphics& g);
    void DrawTabs(Graphics& g);
    void DrawRows(Graphics& g);
    void DrawRow(Graphics& g, const PlacedRow& placed);
    void DrawCell(Graphics& g, const Cell& cell, bool applies);
    void DrawButton(Graphics& g, const Rect& at, const std::wstring& label, bool lit, bool enabled);
    void DrawMessage(Graphics& g);

    LevelDesign design;
    int difficulty;
    DesignChanged changed;
    DifficultyChosen difficultyChosen;
    SettingsPage page = SettingsPage::Baskets;

    Rect rowsArea;
    int scrollTop = 0;  // pixels of the page scrolled above the rows area
    int pageHeight = 0;
    std::vector<PlacedRow> rows;
    std::vector<Hotspot> hotspots;
    int hovered = -1;  // index into hotspots
    Point mouse{-1, -1};
    // A stepper held down steps on by itself after a pause, while the mouse
    // stays on it.
    struct HeldStepper {
        std::string key;
        int direction = 0;
        int updates = 0;
    };
    std::optional<HeldStepper> held;

    ValueEntry* entry = nullptr;  // a child, owned
    std::string typedKey;
    std::wstring refusal;
    std::wstring fault;
    std::unique_ptr<Font> smallerFont;
    std::unique_ptr<Font> messageFont;
};

}  // namespace Qorlu
