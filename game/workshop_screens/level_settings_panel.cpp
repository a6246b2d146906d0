// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/level_settings_panel.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/util/codepage.h"
#include "framework/util/number_parse.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/ink_scope.h"
#include "game/levels/level_checker.h"
#include "game/levels/level_writer.h"
#include "game/screens/result_parts.h"
#include "game/screens/text_draw.h"
#include "game/workshop_screens/design_values.h"
#include "game/workshop_screens/value_entry.h"
#include "game/workshop_screens/value_words.h"

namespace Qorlu {
namespace {

// A row is one such line, or two when its caption needs a line of its own; the scroll arrows and
// the mouse wheel move the page by one line.
constexpr int kLine = 26;  // one line of a row
// Controls sit inside a 26-pixel line, so (26 - 22) / 2 = 2 pixels above and below centre them.
constexpr int kControlHeight = 22;
// The gap between the low and high cells of a min/max row; DrawRow centres the dash in it.
constexpr int kRangeDash = 16;
constexpr int kTabHeight = 24;
// Room kept at the panel's foot for the refusal or the checker's fault; the rows' area stops above
// it.
constexpr int kMessageHeight = 44;
// The scroll arrows lie in strips just outside the rows' area, above and below it, so they never
// cover a row.
constexpr int kScrollStrip = 16;
constexpr int kScrollArrowWidth = 80;

constexpr int kDifficultyText = 1304;
// The header shows the text numbered kFirstDifficultyText + difficulty, so difficulty 2 reads text
// 13.
constexpr int kFirstDifficultyText = 11;  // easy, normal, hard

const Color kPaper(244, 233, 205);
const Color kPaperEdge(120, 84, 40);
const Color kButtonFace(226, 207, 164);
const Color kButtonLit(250, 238, 200);
const Color kValueFace(255, 250, 236);
const Color kFaultInk(150, 24, 10);
// Used for the captions and values of settings the game does not read, and for the labels of
// disabled buttons.
const Color kFadedInk = InkOnPaper(110);

// OnEditText ignores the id, since the panel holds just this one entry.
constexpr int kEntryId = 1;
// Updates (at 100 a second) before a held stepper repeats, and between repeats.
constexpr int kRepeatDelay = 40;
// Read by Update: a stepper held from a press steps again at updates 40, 48, 56 and so on.
constexpr int kRepeatEvery = 8;

// Null when there is no app; Baseline and the drawing helpers are handed it as it comes, and
// Baseline then takes an ascent of 0.
Font* CaptionFont() { return gApp ? gApp->GetFont(kFontSimpleSmall) : nullptr; }

// A baseline that centres the font's capitals in `at`.
float Baseline(Font* font, const Rect& at) { return at.y + (at.height + (font ? font->GetAscent() : 0)) / 2.0f; }

}  // namespace

// The difficulty is clamped into 0..kDifficultyCount - 1 before anything reads design.sheets with
// it.
LevelSettingsPanel::LevelSettingsPanel(const LevelDesign& shownDesign, int shownDifficulty, DesignChanged onChange)
    : design(shownDesign),
      difficulty(std::clamp(shownDifficulty, 0, kDifficultyCount - 1)),
      changed(std::move(onChange)) {
    // The entry's callback hands back whether its text is to be kept, and EndTyping then stores it
    // or drops it.
    entry = new ValueEntry(kEntryId, this, [this](bool kept) { EndTyping(kept); });
    // Typed in the ink and the letters of the values around it.
    if (const std::unique_ptr<Font> ink = InkCopy(CaptionFont())) entry->SetFont(ink.get());
    entry->SetColor(EditWidget::COLOR_BKG, kButtonLit);
    entry->SetColor(EditWidget::COLOR_OUTLINE, kPaperEdge);
    entry->SetColor(EditWidget::COLOR_TEXT, kInkOnPaper);
    // Hidden until a value is clicked: IsTyping reads this visibility, so a hidden entry means
    // nothing is being typed.
    entry->SetVisible(false);
    AddChild(entry);
    // SetBounds lays the panel out; Changed then finds the checker's fault and lays out once more.
    SetBounds(0, 0, kPreferredWidth, kPreferredHeight);
    Changed();
}

LevelSettingsPanel::~LevelSettingsPanel() {
    // Hidden first, so that the field losing the keyboard stores nothing
    // and tells no owner while the panel goes.
    entry->SetVisible(false);
    // The panel made the entry with new, so it takes it out of its children and deletes it itself.
    RemoveChild(entry);
    delete entry;
}

// --- What it shows ----------------------------------------------------------------------

void LevelSettingsPanel::SetDesign(const LevelDesign& shown) {
    // A text typed against the design that was shown is dropped, not written into the new one.
    EndTyping(false);
    design = shown;
    Changed();
}

void LevelSettingsPanel::SetDifficulty(int shown) {
    // Typing is dropped and the refusal cleared, since both belonged to the difficulty being left.
    EndTyping(false);
    difficulty = std::clamp(shown, 0, kDifficultyCount - 1);
    refusal.clear();
    Changed();
}

void LevelSettingsPanel::ShowPage(SettingsPage shown) {
    // Unlike a new design or difficulty, a change of page keeps what was typed before the rows
    // change.
    EndTyping(true);
    page = shown;
    // A new page starts at its top; PlaceRows clamps again once the page's height is known.
    scrollTop = 0;
    refusal.clear();
    LayOut();
}

// EndTyping hides the entry before anything else, so from then on the panel counts as not typing.
bool LevelSettingsPanel::IsTyping() const { return entry->visible; }

// A refused typed value outranks the checker's fault until a step, a commit, or a change of page
// or difficulty clears it.
std::wstring LevelSettingsPanel::Message() const { return refusal.empty() ? fault : refusal; }

// The checker's first fault in the file this difficulty would write.
void LevelSettingsPanel::Changed() {
    // Only the normal file (difficulty 1) carries the board, so only it is written and checked
    // with the board's role.
    const bool board = difficulty == 1;
    const auto root =
        WriteLevelSheet(design.sheets[difficulty], board ? std::optional<LevelBoard>(design.Board()) : std::nullopt);
    const LevelFileCheck check =
        CheckLevelTree("", *root, board ? LevelFileRole::Board : LevelFileRole::Difficulty, design.Board());
    // Only the first fault is kept, turned to wide text; a file with none leaves the message
    // empty.
    fault = check.faults.empty() ? std::wstring() : Utf8ToWide(check.faults.front().what);
    LayOut();
}

// --- Layout -----------------------------------------------------------------------------

void LevelSettingsPanel::SetBounds(int px, int py, int w, int h) {
    Widget::SetBounds(px, py, w, h);
    LayOut();
}

// Every hotspot is rebuilt here: the two difficulty arrows first, then the tabs, then the rows'
// controls and the scroll arrows PlaceRows adds.
void LevelSettingsPanel::LayOut() {
    hotspots.clear();
    const int arrowsRight = width - kMargin;
    // The header's controls hang from the right edge: back arrow, value box, next arrow; valueLeft
    // is where the back arrow begins.
    const int valueLeft = arrowsRight - kStepperWidth - kValueWidth - kStepperWidth;
    hotspots.push_back({{valueLeft, kMargin, kStepperWidth, kControlHeight}, Act::Difficulty, -1, ""});
    hotspots.push_back({{arrowsRight - kStepperWidth, kMargin, kStepperWidth, kControlHeight}, Act::Difficulty, 1, ""});

    const int tabsTop = kMargin + kLine + 4;
    const int tabWidth = TabWidth(width);
    for (int i = 0; i < kSettingsPageCount; ++i) {
        // Tabs fill lines of kTabsPerRow, so tab kTabsPerRow opens the second line at column 0.
        const int column = i % kTabsPerRow, line = i / kTabsPerRow;
        hotspots.push_back(
            {{kMargin + column * (tabWidth + kTabGap), tabsTop + line * (kTabHeight + kTabGap), tabWidth, kTabHeight},
             Act::Tab,
             i,
             ""});
    }
    // The rows start below room for two lines of tabs, whatever the page count.
    const int rowsTop = tabsTop + 2 * kTabHeight + kTabGap + 8;
    // A panel too short for the header and message gets an empty rows' area, not a negative one.
    rowsArea = Rect(0, rowsTop, width, std::max(0, height - rowsTop - kMessageHeight - kMargin));
    PlaceRows();
    // hovered is an index into hotspots, which was just rebuilt, so it is found again from the
    // last mouse point.
    const Hotspot* under = HotspotAt(mouse.x, mouse.y);
    hovered = under ? static_cast<int>(under - hotspots.data()) : -1;
}

void LevelSettingsPanel::PlaceRows() {
    rows.clear();
    // Rows are placed from 0 in page coordinates and moved into the area afterwards.
    int top = 0;
    for (const SettingsRow& row : SettingsRows(page, design, difficulty)) top = PlaceRow(row, top);
    pageHeight = top;
    // Scroll adds lines without bounds and relies on this clamp: a page of 300 in an area of 200
    // stops at 100, a page that fits at 0.
    scrollTop = std::clamp(scrollTop, 0, std::max(0, pageHeight - rowsArea.height));
    // Rows move by the scroll into the area; only controls wholly inside it
    // take clicks.
    for (PlacedRow& placed : rows) {
        placed.caption.y += rowsArea.y - scrollTop;
        for (Cell& cell : placed.cells) {
            for (Rect* at : {&cell.minus, &cell.value, &cell.plus}) {
                // A text cell has no steppers; its empty rects get neither a move nor a hotspot.
                if (at->IsEmpty()) continue;
                at->y += rowsArea.y - scrollTop;
                // A control cut by the area's edge is still drawn, clipped, but takes no click.
                const bool inside = at->y >= rowsArea.y && at->y + at->height <= rowsArea.y + rowsArea.height;
                if (!inside) continue;
                if (at == &cell.value)
                    hotspots.push_back({*at, Act::Value, 0, cell.key});
                else
                    hotspots.push_back({*at, Act::Step, at == &cell.plus ? 1 : -1, cell.key});
            }
        }
    }
    const int arrowLeft = (width - kScrollArrowWidth) / 2;
    // Each arrow appears only when there is more of the page that way.
    if (scrollTop > 0)
        hotspots.push_back(
            {{arrowLeft, rowsArea.y - kScrollStrip, kScrollArrowWidth, kScrollStrip}, Act::Scroll, -1, ""});
    if (scrollTop + rowsArea.height < pageHeight)
        hotspots.push_back(
            {{arrowLeft, rowsArea.y + rowsArea.height, kScrollArrowWidth, kScrollStrip}, Act::Scroll, 1, ""});
    if (IsTyping()) {
        // When the typed value's row is no longer on the page the typing ends and is stored;
        // EndTyping hides the entry first, so the layout the commit runs does not come back here.
        if (const Cell* cell = FindCell(typedKey); cell && !cell->value.IsEmpty())
            entry->SetBounds(cell->value);
        else
            EndTyping(true);
    }
}

// Lays one row out from `top` of the page; returns the top of the next. A
// caption too wide to stand beside its controls gets a line of its own
// above them, as a text does.
int LevelSettingsPanel::PlaceRow(const SettingsRow& row, int top) {
    PlacedRow placed{row, {}, {}};
    const int right = width - kMargin;
    // A heading takes one full-width line and has no cells.
    if (row.kind == SettingsRow::Kind::Heading) {
        placed.caption = Rect(kMargin, top, width - 2 * kMargin, kLine);
        rows.push_back(placed);
        return top + kLine;
    }
    const LevelValueRange* range = DesignValueRange(row.key);
    // A text value always gets a line of its own and a full-width box with no steppers, as nothing
    // can step it.
    const bool text = range && range->kind == LevelValueKind::Text;
    auto cellAt = [](const std::string& key, int left, int y, int valueWidth, bool steppers) {
        Cell cell{key, {}, {}, {}};
        const int inset = steppers ? kStepperWidth : 0;
        if (steppers) cell.minus = Rect(left, y, kStepperWidth, kControlHeight);
        cell.value = Rect(left + inset, y, valueWidth, kControlHeight);
        if (steppers) cell.plus = Rect(left + inset + valueWidth, y, kStepperWidth, kControlHeight);
        return cell;
    };
    int controlsWidth = 2 * kStepperWidth + kValueWidth;
    // A min/max row holds two cells, each a stepper, a value box and a stepper, with the dash's
    // gap between.
    if (row.kind == SettingsRow::Kind::Range) controlsWidth = 2 * (2 * kStepperWidth + kRangeValueWidth) + kRangeDash;
    // What is left of the row for the caption once the controls, padding and margin are taken.
    const int captionRoom = right - controlsWidth - kTextPadding - kMargin;
    Font* font = CaptionFont();
    // With no font nothing can be measured, so then only a text value takes a line of its own.
    const bool ownLine = text || (font && font->StringWidth(Caption(row)) > captionRoom);
    const int controlsTop = top + (ownLine ? kLine : 0) + (kLine - kControlHeight) / 2;
    placed.caption = Rect(kMargin, top, ownLine ? width - 2 * kMargin : captionRoom, kLine);
    if (text) {
        placed.cells.push_back(cellAt(row.key, kMargin, controlsTop, width - 2 * kMargin, false));
    } else if (row.kind == SettingsRow::Kind::Range) {
        const int cellWidth = 2 * kStepperWidth + kRangeValueWidth;
        // The low cell begins where the controls do and the high one ends at the right edge, which
        // leaves exactly kRangeDash between them.
        placed.cells.push_back(cellAt(row.key, right - controlsWidth, controlsTop, kRangeValueWidth, true));
        placed.cells.push_back(cellAt(row.highKey, right - cellWidth, controlsTop, kRangeValueWidth, true));
    } else {
        placed.cells.push_back(cellAt(row.key, right - controlsWidth, controlsTop, kValueWidth, true));
    }
    rows.push_back(placed);
    // A row whose caption stands above its controls takes two lines.
    return top + (ownLine ? 2 : 1) * kLine;
}

std::wstring LevelSettingsPanel::Caption(const SettingsRow& row) const {
    // A row with a caption number shows that text; the rest are named from their key.
    if (row.caption) return gApp->GetText(row.caption);
    constexpr std::string_view kSlots = "BonusSlots.", kBalls = "NeedBalls.";
    // Slots are counted from 0 in the key but from 1 on screen: "BonusSlots.3" is shown with the
    // number 4.
    if (row.key.rfind(kSlots, 0) == 0)
        return FormatWithNumber(gApp->GetText(kSlotCaptionText), std::stoi(row.key.substr(kSlots.size())) + 1);
    // A basket's colour is shown by its ball; one with no basket by its name.
    if (row.key.rfind(kBalls, 0) == 0) {
        const std::string colour = row.key.substr(kBalls.size());
        const std::vector<std::string>& baskets = BasketColours();
        // The empty caption is what DrawRow reads to draw the basket's ball instead of words.
        return std::find(baskets.begin(), baskets.end(), colour) == baskets.end() ? Utf8ToWide(colour) : L"";
    }
    return Utf8ToWide(row.key);
}

// The first cell with the key, or null when its row is not on the page shown.
const LevelSettingsPanel::Cell* LevelSettingsPanel::FindCell(std::string_view key) const {
    for (const PlacedRow& placed : rows)
        for (const Cell& cell : placed.cells)
            if (cell.key == key) return &cell;
    return nullptr;
}

// Rects are read back from the hotspots, so they are empty before the first layout.
Rect LevelSettingsPanel::TabRect(SettingsPage tab) const {
    for (const Hotspot& hotspot : hotspots)
        if (hotspot.act == Act::Tab && hotspot.number == static_cast<int>(tab)) return hotspot.at;
    return {};
}

Rect LevelSettingsPanel::DifficultyArrowRect(int direction) const { return ArrowRect(Act::Difficulty, direction); }

Rect LevelSettingsPanel::ScrollArrowRect(int direction) const { return ArrowRect(Act::Scroll, direction); }

// Only the direction's sign is matched, so any direction of 0 or less finds the back arrow.
Rect LevelSettingsPanel::ArrowRect(Act act, int direction) const {
    for (const Hotspot& hotspot : hotspots)
        if (hotspot.act == act && (hotspot.number > 0) == (direction > 0)) return hotspot.at;
    return {};
}

// A stepper scrolled out of the area has no hotspot and comes back empty, so a held repeat cannot
// fire while it is hidden.
Rect LevelSettingsPanel::StepperRect(std::string_view key, int direction) const {
    for (const Hotspot& hotspot : hotspots)
        if (hotspot.act == Act::Step && hotspot.key == key && (hotspot.number > 0) == (direction > 0))
            return hotspot.at;
    return {};
}

Rect LevelSettingsPanel::ValueRect(std::string_view key) const {
    for (const Hotspot& hotspot : hotspots)
        if (hotspot.act == Act::Value && hotspot.key == key) return hotspot.at;
    return {};
}

// --- Input ------------------------------------------------------------------------------

const LevelSettingsPanel::Hotspot* LevelSettingsPanel::HotspotAt(int px, int py) const {
    // The first hotspot containing the point, in layout order.
    for (const Hotspot& hotspot : hotspots)
        if (hotspot.at.Contains(px, py)) return &hotspot;
    return nullptr;
}

void LevelSettingsPanel::OnMouseDown(int px, int py, int button, int clicks) {
    Widget::OnMouseDown(px, py, button, clicks);
    mouse = Point(px, py);
    // Only the left button acts; a click on no control stores what was being typed and ends the
    // typing.
    if (button != 0) return;
    const Hotspot* hotspot = HotspotAt(px, py);
    if (!hotspot) {
        EndTyping(true);
        return;
    }
    // A copy: acting lays the panel out anew.
    const Hotspot chosen = *hotspot;
    // Held steppers count updates from 0; this press makes the first step itself, through Perform.
    if (chosen.act == Act::Step) held = HeldStepper{chosen.key, chosen.number, 0};
    Perform(chosen);
}

void LevelSettingsPanel::OnMouseUp(int px, int py, int button, int clicks) {
    Widget::OnMouseUp(px, py, button, clicks);
    // Letting go of any button ends the hold.
    held.reset();
}

void LevelSettingsPanel::Update() {
    Widget::Update();
    if (!held) return;
    // When isDown is false the hold ends here, which catches a release that OnMouseUp did not see.
    if (!isDown) {
        held.reset();
        return;
    }
    const int updates = ++held->updates;
    // At 100 updates a second the first repeat comes 0.4 s after the press and the next ones every
    // 0.08 s.
    if (updates < kRepeatDelay || (updates - kRepeatDelay) % kRepeatEvery != 0) return;
    // Moving off the stepper pauses the repeats without ending the hold; coming back resumes them.
    if (StepperRect(held->key, held->direction).Contains(mouse.x, mouse.y)) Step(held->key, held->direction);
}

void LevelSettingsPanel::Perform(const Hotspot& hotspot) {
    switch (hotspot.act) {
        case Act::Tab: ShowPage(static_cast<SettingsPage>(hotspot.number)); return;
        case Act::Difficulty:
            // Stored here first, because SetDifficulty drops any typing; what was typed goes to
            // the difficulty it was typed for.
            EndTyping(true);
            // The difficulty wraps: forward from hard (2) gives (2 + 1 + 3) % 3 = 0, back from
            // easy gives (0 - 1 + 3) % 3 = 2.
            SetDifficulty((difficulty + hotspot.number + kDifficultyCount) % kDifficultyCount);
            if (difficultyChosen) difficultyChosen(difficulty);
            return;
        case Act::Scroll: Scroll(hotspot.number); return;
        case Act::Step: Step(hotspot.key, hotspot.number); return;
        case Act::Value: break;
    }
    const LevelValueRange* range = DesignValueRange(hotspot.key);
    // A choice has nothing to type: a click on it goes on to the next.
    if (range && range->kind == LevelValueKind::Choice)
        Step(hotspot.key, 1);
    else if (typedKey != hotspot.key || !IsTyping())
        StartTyping(hotspot.key);
}

void LevelSettingsPanel::Step(const std::string& key, int direction) {
    EndTyping(true);
    refusal.clear();
    // A value that could not step changes nothing in the design, but the layout is redone for the
    // cleared refusal.
    if (!StepDesignValue(design, difficulty, key, direction)) {
        LayOut();
        return;
    }
    Changed();
    // The owner hears of the change only after the fault has been found and the page laid out
    // anew.
    if (changed) changed(design);
}

void LevelSettingsPanel::StartTyping(const std::string& key) {
    EndTyping(true);
    const Cell* cell = FindCell(key);
    const LevelValueRange* range = DesignValueRange(key);
    // Values without a range or a cell on the page, and values the game does not read, cannot be
    // typed.
    if (!cell || !range || !DesignValueApplies(design, difficulty, key)) return;
    typedKey = key;
    const std::optional<std::string> value = EffectiveDesignValue(design, difficulty, key);
    // A value sitting at its range's off value is offered as the off word, not as its number.
    const bool off =
        range->hasOff && value && LevelValueWithin(*range, *value) && ParseDouble(*value) == range->offValue;
    entry->SetBounds(cell->value);
    entry->SetText(off ? OffWord() : Utf8ToWide(value.value_or("")));
    entry->maxChars = static_cast<int>(kMaxLevelTextBytes);
    entry->SetVisible(true);
    if (manager) manager->SetFocusWidget(entry);
}

void LevelSettingsPanel::EndTyping(bool keep) {
    if (!entry || !IsTyping()) return;
    // Hidden first: losing the focus below must not end the typing twice.
    entry->SetVisible(false);
    // The key is copied before it is cleared, since Commit still needs it.
    const std::string key = typedKey;
    typedKey.clear();
    // The keys go back to the screen that holds the panel (its undo, say).
    if (manager && manager->focusWidget == entry) {
        auto* owner = dynamic_cast<Widget*>(parent);
        manager->SetFocusWidget(owner ? owner : this);
    }
    // The text is read after the entry is hidden, so the commit's layout finds the panel not
    // typing.
    if (keep) Commit(key, entry->text);
}

void LevelSettingsPanel::OnEditText(int /*id*/, const std::wstring& text) {
    // Enter: a refused value stays in the field to be put right.
    if (Commit(typedKey, text)) EndTyping(false);
}

bool LevelSettingsPanel::Commit(const std::string& key, const std::wstring& typed) {
    const LevelValueRange* range = DesignValueRange(key);
    if (!range) return false;
    const std::optional<std::string> value = TypedValue(key, typed, *range);
    refusal.clear();
    // A value equal to the one shown, even the unnamed default, is not written, so typing the
    // default does not name it in the file; true lets Enter close the entry.
    if (value == EffectiveDesignValue(design, difficulty, key)) {
        LayOut();
        return true;
    }
    if (!WriteDesignValue(design, difficulty, key, value)) {
        // The refusal names the value by the caption its row shows, falling back to the key.
        refusal = RefusalMessage(CaptionOf(key), key, *range);
        LayOut();
        return false;
    }
    Changed();
    if (changed) changed(design);
    return true;
}

std::wstring LevelSettingsPanel::CaptionOf(std::string_view key) const {
    for (const PlacedRow& placed : rows)
        for (const Cell& cell : placed.cells)
            if (cell.key == key) return Caption(placed.row);
    // A key whose row is not on the page is named by the key itself.
    return Utf8ToWide(key);
}

void LevelSettingsPanel::Scroll(int lines) {
    scrollTop += lines * kLine;
    LayOut();
}

void LevelSettingsPanel::OnMouseWheel(int delta) {
    // The wheel scrolls only a page taller than its area; a turn up (delta above 0) goes back one
    // line.
    if (pageHeight > rowsArea.height) Scroll(delta > 0 ? -1 : 1);
}

void LevelSettingsPanel::OnMouseMove(int px, int py) { Hover(px, py); }

void LevelSettingsPanel::OnMouseDrag(int px, int py) { Hover(px, py); }

// (-1, -1) lies outside every hotspot, so nothing stays lit once the mouse leaves.
void LevelSettingsPanel::OnMouseLeave() { Hover(-1, -1); }

void LevelSettingsPanel::Hover(int px, int py) {
    mouse = Point(px, py);
    const Hotspot* hotspot = HotspotAt(px, py);
    const int now = hotspot ? static_cast<int>(hotspot - hotspots.data()) : -1;
    // The panel is redrawn only when the control under the mouse changes.
    if (now == hovered) return;
    hovered = now;
    Invalidate();
}

// --- Drawing ----------------------------------------------------------------------------

void LevelSettingsPanel::Draw(Graphics* g) {
    g->SetColor(kPaper);
    g->FillRect(0, 0, width, height);
    g->SetColor(kPaperEdge);
    g->DrawRect(0, 0, width - 1, height - 1);
    DrawHeader(*g);
    DrawTabs(*g);
    DrawRows(*g);
    DrawMessage(*g);
}

void LevelSettingsPanel::DrawButton(Graphics& g, const Rect& at, const std::wstring& label, bool lit, bool enabled) {
    // A disabled button never lights, even under the mouse.
    g.SetColor(lit && enabled ? kButtonLit : kButtonFace);
    g.FillRect(at);
    g.SetColor(kPaperEdge);
    g.DrawRect(at.x, at.y, at.width - 1, at.height - 1);
    Font* font = CaptionFont();
    DrawTextCentred(g, FontForLine(font, smallerFont, label, at.width - kTextPadding), label, at.x + at.width / 2.0f,
                    Baseline(font, at), enabled ? kInkOnPaper : kFadedInk);
}

void LevelSettingsPanel::DrawHeader(Graphics& g) {
    Font* font = CaptionFont();
    const Rect back = DifficultyArrowRect(-1), next = DifficultyArrowRect(1);
    // The difficulty's caption takes the room left of the back arrow.
    const Rect label(kMargin, back.y, back.x - kMargin - kTextPadding, back.height);
    const std::wstring caption = gApp->GetText(kDifficultyText);
    DrawTextAt(g, FontForLine(font, smallerFont, caption, label.width), caption, label.x, Baseline(font, label),
               kInkOnPaper);
    auto lit = [this](Act act, int number) {
        return hovered >= 0 && hotspots[hovered].act == act && hotspots[hovered].number == number;
    };
    DrawButton(g, back, L"<", lit(Act::Difficulty, -1), true);
    DrawButton(g, next, L">", lit(Act::Difficulty, 1), true);
    // The value box fills the space between the two arrows.
    const Rect value(back.x + back.width, back.y, next.x - back.x - back.width, back.height);
    g.SetColor(kValueFace);
    g.FillRect(value);
    g.SetColor(kPaperEdge);
    g.DrawRect(value.x, value.y, value.width - 1, value.height - 1);
    const std::wstring name = gApp->GetText(kFirstDifficultyText + difficulty);
    DrawTextCentred(g, FontForLine(font, smallerFont, name, value.width - kTextPadding), name,
                    value.x + value.width / 2.0f, Baseline(font, value), kInkOnPaper);
}

void LevelSettingsPanel::DrawTabs(Graphics& g) {
    for (int i = 0; i < kSettingsPageCount; ++i) {
        const Rect at = TabRect(static_cast<SettingsPage>(i));
        const bool shown = static_cast<int>(page) == i;
        // The tab of the page shown always stays lit, and gets an underline below.
        const bool lit = shown || (hovered >= 0 && hotspots[hovered].act == Act::Tab && hotspots[hovered].number == i);
        DrawButton(g, at, gApp->GetText(SettingsPageCaption(static_cast<SettingsPage>(i))), lit, true);
        if (shown) {
            g.SetColor(kPaperEdge);
            g.FillRect(at.x + 2, at.y + at.height - 3, at.width - 4, 2);
        }
    }
}

void LevelSettingsPanel::DrawRows(Graphics& g) {
    g.PushState();
    // Clipped, so rows cut by the scroll do not spill over the tabs or the message.
    g.ClipRect(rowsArea.x, rowsArea.y, rowsArea.width, rowsArea.height);
    for (const PlacedRow& placed : rows) DrawRow(g, placed);
    g.PopState();
    g.SetColor(kPaperEdge);
    for (const Hotspot& hotspot : hotspots) {
        if (hotspot.act != Act::Scroll) continue;
        // A small triangle pointing the way the page goes on.
        const Rect& at = hotspot.at;
        const bool lit = hovered >= 0 && &hotspots[hovered] == &hotspot;
        g.SetColor(lit ? kInkOnPaper : kPaperEdge);
        constexpr int kHalf = 6;
        for (int i = 0; i < kHalf; ++i) {
            // Each pass draws a row 2i + 1 wide: an up arrow widens from its tip 5 pixels below
            // the top, a down arrow from 5 above the bottom, 11 pixels at the widest.
            const int lineY = hotspot.number < 0 ? at.y + 5 + i : at.y + at.height - 5 - i;
            g.FillRect(at.x + at.width / 2 - i, lineY, 2 * i + 1, 1);
        }
    }
}

void LevelSettingsPanel::DrawRow(Graphics& g, const PlacedRow& placed) {
    Font* font = CaptionFont();
    const SettingsRow& row = placed.row;
    // A heading always takes full ink, as it holds no value the game might skip.
    const bool applies = row.kind == SettingsRow::Kind::Heading || DesignValueApplies(design, difficulty, row.key);
    const std::wstring caption = Caption(row);
    if (row.key.rfind("NeedBalls.", 0) == 0 && caption.empty()) {
        // The basket's own ball stands for its colour.
        const std::string colour = row.key.substr(10);
        // With no ball image the row shows no caption at all.
        if (Image* ball = gApp->GetCachedImage("images/balls/ball_" + colour)) {
            const int size = kControlHeight;
            g.DrawImage(ball, Rect(placed.caption.x + 4, placed.caption.y + (kLine - size) / 2, size, size),
                        Rect(0, 0, ball->GetWidth(), ball->GetHeight()));
        }
    } else {
        DrawTextAt(g, FontForLine(font, smallerFont, caption, placed.caption.width), caption, placed.caption.x,
                   Baseline(font, placed.caption), applies ? kInkOnPaper : kFadedInk);
    }
    for (size_t i = 0; i < placed.cells.size(); ++i) {
        DrawCell(g, placed.cells[i], applies);
        // The dash is drawn only with a row's second cell, centred in the gap left of its minus
        // stepper.
        if (i == 1) {
            const Rect& high = placed.cells[1].minus;
            DrawTextCentred(g, font, L"\u2013", high.x - kRangeDash / 2.0f, Baseline(font, high), kInkOnPaper);
        }
    }
}

void LevelSettingsPanel::DrawCell(Graphics& g, const Cell& cell, bool applies) {
    const LevelValueRange* range = DesignValueRange(cell.key);
    if (!range) return;
    const bool choice = range->kind == LevelValueKind::Choice;
    auto lit = [this, &cell](Act act, int number) {
        return hovered >= 0 && hotspots[hovered].act == act && hotspots[hovered].key == cell.key &&
               hotspots[hovered].number == number;
    };
    // Choices go round, so their steppers show arrows; numbers show minus and plus.
    if (!cell.minus.IsEmpty()) DrawButton(g, cell.minus, choice ? L"<" : L"-", lit(Act::Step, -1), applies);
    if (!cell.plus.IsEmpty()) DrawButton(g, cell.plus, choice ? L">" : L"+", lit(Act::Step, 1), applies);
    g.SetColor(lit(Act::Value, 0) && applies ? kButtonLit : kValueFace);
    g.FillRect(cell.value);
    g.SetColor(kPaperEdge);
    g.DrawRect(cell.value.x, cell.value.y, cell.value.width - 1, cell.value.height - 1);
    // While a value is typed the entry shows its text, so the panel draws only the empty box under
    // it.
    if (IsTyping() && typedKey == cell.key) return;
    Font* font = CaptionFont();
    const std::wstring shown = ShownValue(cell.key, *range, EffectiveDesignValue(design, difficulty, cell.key));
    const bool text = range->kind == LevelValueKind::Text;
    Font* used = FontForLine(font, smallerFont, shown, cell.value.width - kTextPadding);
    const float baseline = Baseline(font, cell.value);
    // Text values read from their left edge, 4 pixels in; numbers and choices are centred.
    if (text)
        DrawTextAt(g, used, shown, cell.value.x + 4.0f, baseline, applies ? kInkOnPaper : kFadedInk);
    else
        DrawTextCentred(g, used, shown, cell.value.x + cell.value.width / 2.0f, baseline,
                        applies ? kInkOnPaper : kFadedInk);
}

void LevelSettingsPanel::DrawMessage(Graphics& g) {
    const std::wstring message = Message();
    if (message.empty()) return;
    const Rect at(kMargin, height - kMargin - kMessageHeight, width - 2 * kMargin, kMessageHeight);
    // Written bare as ink is: the letters' outline and shadow would smear
    // the red strokes on the paper.
    if (!messageFont) messageFont = InkCopy(CaptionFont());
    Font* font = messageFont.get();
    std::unique_ptr<Font> smaller;
    Font* used = FontThatFits(font, smaller, message, at.width);
    const std::vector<std::wstring> lines = FitLines(used, message, at.width);
    const int spacing = used ? used->GetLineSpacing() : 0;
    float baseline = at.y + (used ? used->GetAscent() : 0) + 2.0f;
    for (const std::wstring& line : lines) {
        // Lines that would run below the message box are left out.
        if (baseline > at.y + at.height) break;
        DrawTextAt(g, used, line, at.x, baseline, kFaultInk);
        baseline += spacing;
    }
}

}  // namespace Qorlu
