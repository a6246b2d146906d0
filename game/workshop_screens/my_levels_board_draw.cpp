// SPDX-License-Identifier: GPL-3.0-or-later
// What "My levels" shows: the list, the chosen level's details with the
// proof's progress, and the note under the buttons; and its state for the
// simulator.
#include <iterator>
#include <optional>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/util/codepage.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/app/text_fit.h"
#include "game/screens/result_parts.h"
#include "game/screens/text_draw.h"
#include "game/workshop/workshop_texts.h"
#include "game/workshop_screens/my_levels_board.h"
#include "game/workshop_screens/my_levels_texts.h"

namespace Qorlu {
namespace {

// Positions are in screen pixels. The list's own left, top and width are the class constants
// kListLeft, kListTop and kListWidth.
constexpr int kListPanelX = 15, kListPanelY = 20;
constexpr int kDetailX = 500, kDetailY = 20, kDetailWidth = 285, kDetailInset = 20;
constexpr int kNoteX = 500, kNoteY = 482, kNoteWidth = 285, kNoteInset = 18;
constexpr int kDifficultyCentreX = 642, kDifficultyBaseline = 281, kDifficultyRoom = 180;
constexpr int kProgressTop = 225;
constexpr int kDifficultyLabelText = 1304;  // "Difficulty:"
// The fill behind the chosen row. It is drawn before that row's texts so they lie on top of it.
constexpr Color kChosenRow(255, 208, 96, 110);
constexpr Color kProvenMark(40, 150, 50);
constexpr Color kUnprovenMark(190, 40, 30);
constexpr int kMarkSize = 8;
constexpr Color kBarBack(60, 36, 16);
constexpr Color kBarFill(120, 200, 80);
// Indexed by difficulty, so a difficulty of 1 reads the text at kEasyText + 1, which is "Normal"
// by the note.
constexpr int kEasyText = 11;  // "Easy", "Normal", "Hard" follow it

// Rounds to the nearest whole second before formatting: 89.6 gives 90 and 89.4 gives 89.
std::wstring FormatTime(float seconds) { return FormatMinutesSeconds(int(seconds + 0.5f)); }

std::wstring PlaysLike(int level) { return FormatWithNumber(gApp->GetText(kTextLevelPlaysLike), level); }

// Lines wrapped within `width`, written down from `baseline`; the baseline
// after the last.
float DrawWrapped(Graphics& g, Font* font, const std::wstring& text, float x, float baseline, int width,
                  const Color& colour) {
    // Each line moves the baseline down by the font's line spacing, so the result is where a next
    // line would go. Two lines from 100 with a spacing of 18 return 136.
    for (const std::wstring& line : FitLines(font, text, width)) {
        DrawTextAt(g, font, line, x, baseline, colour);
        baseline += float(font->GetLineSpacing());
    }
    return baseline;
}

// A path or a list of names, broken where it must be: after a '/' or a
// space when the rest does not fit, anywhere in a part too long for a line.
std::vector<std::wstring> FitLongLines(Font* font, const std::wstring& text, int width) {
    std::vector<std::wstring> lines;
    std::wstring line;
    size_t goodBreak = std::wstring::npos;  // the last '/' or space in the line
    for (wchar_t c : text) {
        line += c;
        // A line of one character is never cut, even when it alone is too wide, so every pushed
        // line holds at least one character.
        if (line.size() > 1 && font->StringWidth(line) > width) {
            // With a break, the '/' or space stays at the end of the cut line. Without one, the
            // character that overflowed starts the next line. For "a/bc" too wide after fitting
            // "a/b", the cut is 2, giving "a/" and carrying "bc".
            const size_t cut = goodBreak != std::wstring::npos ? goodBreak + 1 : line.size() - 1;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
            // The carried-over part may already hold a '/' or space, so the break is searched for
            // again in it rather than reset.
            goodBreak = line.find_last_of(L"/ ");
        } else if (c == L'/' || c == L' ') {
            goodBreak = line.size() - 1;
        }
    }
    // An empty text yields no lines, so a note without detail draws nothing under its text.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The proof's mark before a line of text: green for proven, red for
// unproven, none before a level not proven yet.
void DrawMark(Graphics& g, const std::optional<LevelProof>& proof, float x, float baseline) {
    if (!proof) return;
    g.SetColor(proof->proved ? kProvenMark : kUnprovenMark);
    // The square sits just above the baseline: at baseline 58 it fills rows 49 to 56.
    g.FillRect(int(x), int(baseline) - kMarkSize - 1, kMarkSize, kMarkSize);
}

}  // namespace

void CMyLevelsBoard::Draw(Graphics* g) {
    // Everything is drawn in layers, panels first and texts after, so each layer covers the one
    // before.
    CBaseBoard::Draw(g);
    if (background) g->DrawImage(background, 0, 0);
    if (listPanel) g->DrawImage(listPanel, kListPanelX, kListPanelY);
    if (detailPanel) g->DrawImage(detailPanel, kDetailX, kDetailY);
    if (notePanel) g->DrawImage(notePanel, kNoteX, kNoteY);
    DrawList(*g);
    DrawDetails(*g);
    DrawNote(*g);
    // Choosing a file to import, there is no level to play.
    if (!choosingImport) DrawDifficulty(*g);
}

void CMyLevelsBoard::DrawDifficulty(Graphics& g) {
    // The difficulty picks its word by offset from kEasyText, next to the "Difficulty:" label.
    const std::wstring level = gApp->GetText(kDifficultyLabelText) + L" " + gApp->GetText(kEasyText + difficulty);
    // The font comes from FontForLine, given smallerLabel and a room of kDifficultyRoom pixels
    // around the centre.
    DrawTextCentred(g, FontForLine(gApp->GetFont(kFontSimple), smallerLabel, level, kDifficultyRoom), level,
                    float(kDifficultyCentreX), float(kDifficultyBaseline), kInkOnPaper);
}

void CMyLevelsBoard::DrawList(Graphics& g) {
    Font* nameFont = gApp->GetFont(kFontSimpleMed);
    Font* small = gApp->GetFont(kFontSimpleSmall);
    // With no levels, a hint takes the list's place. While an import is being chosen, an empty
    // list simply draws no rows.
    if (list.Count() == 0 && !choosingImport) {
        DrawWrapped(g, small, gApp->GetText(kTextNoLevelsYet), float(kListLeft), float(kListTop + 24), kListWidth,
                    kInkOnPaper);
        return;
    }
    for (int shown = 0; shown < kVisibleRows; ++shown) {
        // Drawing starts at First() and shows at most kVisibleRows rows. With first 4 and 20 rows,
        // rows 4 to 14 fill the eleven places.
        const int row = list.First() + shown;
        if (row >= list.Count()) break;
        const int top = kListTop + shown * kRowHeight;
        if (row == list.Selected()) {
            g.SetColor(kChosenRow);
            // The fill is 40 pixels high and starts 2 below the row's top. It begins 4 pixels left
            // of the list and is 388 pixels wide.
            g.FillRect(kListLeft - 4, top + 2, kListWidth + 8 - 30, kRowHeight - 4);
        }
        if (choosingImport) {
            // Rows index importFiles or levels by list row, so the list's count must not exceed
            // the size of the vector for the current mode.
            const std::wstring file = Utf8ToWide(importFiles[size_t(row)]);
            // A file takes a single line, so its baseline is lower than a level's name, which has
            // its mark line under it at top + 38.
            DrawTextAt(g, FontForLine(nameFont, smallerName, file, kListWidth - 30), file, float(kListLeft),
                       float(top + 28), kInkOnPaper);
            continue;
        }
        const LevelRow& level = levels[size_t(row)];
        const std::wstring name = Utf8ToWide(level.name);
        DrawTextAt(g, FontForLine(nameFont, smallerName, name, kListWidth - 30), name, float(kListLeft),
                   float(top + 20), kInkOnPaper);
        const std::optional<LevelProof> proof = level.Proof();
        std::wstring mark = gApp->GetText(!proof          ? kTextNotProvenYet
                                          : proof->proved ? kTextProvenShort
                                                          : kTextUnprovenShort);
        if (proof && proof->playsLike > 0) mark += L" \u00B7 " + PlaysLike(proof->playsLike);
        // While this level is being proved, its text says so instead of its last verdict. The
        // square before it still shows that verdict.
        if (proving && proving->name == level.name) mark = gApp->GetText(kTextProving);
        DrawMark(g, proof, float(kListLeft + 8), float(top + 38));
        // The text moves right by the square and a 5-pixel gap, 13 pixels in all, only when a
        // square was drawn.
        DrawTextAt(g, small, mark, float(kListLeft + 8 + (proof ? kMarkSize + 5 : 0)), float(top + 38), kInkOnPaper);
    }
}

void CMyLevelsBoard::DrawDetails(Graphics& g) {
    // Without a chosen level, only the progress bar, if a proof runs, is drawn.
    const LevelRow* level = ChosenLevel();
    const float left = float(kDetailX + kDetailInset);
    const int width = kDetailWidth - 2 * kDetailInset;
    Font* small = gApp->GetFont(kFontSimpleSmall);
    if (level) {
        const std::wstring name = Utf8ToWide(level->name);
        DrawTextAt(g, FontForLine(gApp->GetFont(kFontSimpleMed), smallerName, name, width), name, left,
                   float(kDetailY + 40), kInkOnPaper);
        const std::optional<LevelProof> proof = level->Proof();
        const int proofText = !proof ? kTextNotProvenYet : proof->proved ? kTextLevelProven : kTextLevelUnproven;
        DrawMark(g, proof, left, float(kDetailY + 66));
        const float textLeft = left + float(proof ? kMarkSize + 5 : 0);
        // The verdict wraps in the width left after the square's indent: 245 - 13 = 232 pixels
        // when a mark is shown. The plays-like line starts at the panel's left again.
        float y = DrawWrapped(g, small, gApp->GetText(proofText), textLeft, float(kDetailY + 66),
                              width - int(textLeft - left), kInkOnPaper);
        if (proof && proof->playsLike > 0)
            y = DrawWrapped(g, small, PlaysLike(proof->playsLike), left, y, width, kInkOnPaper);
        // An 8-pixel gap separates the verdict from the best results.
        y += 8;
        for (int d = 0; d < kDifficultyCount; ++d) {
            const std::optional<LevelBest> best = level->Best(d);
            std::wstring line = gApp->GetText(kEasyText + d) + L": ";
            // Each difficulty's line shows its best score and its time, or the no-win text when
            // there is no win on it.
            line += best ? std::to_wstring(best->score) + L" \u00B7 " + FormatTime(best->seconds)
                         : gApp->GetText(kTextNoWinYet);
            DrawTextAt(g, small, line, left, y, kInkOnPaper);
            y += float(small->GetLineSpacing());
        }
    }
    // The bar sits at a fixed height, whatever height the details above reached.
    if (proving) DrawProgress(g, float(kProgressTop));
}

void CMyLevelsBoard::DrawProgress(Graphics& g, float top) {
    // Called only while proving is set; its proof pointer is read without a check.
    const BackgroundProof& proof = *proving->proof;
    // The bar is 245 - 44 = 201 pixels wide, leaving room on its right for the run count.
    const int left = kDetailX + kDetailInset, width = kDetailWidth - 2 * kDetailInset - 44;
    g.SetColor(kBarBack);
    g.FillRect(left, int(top), width, 14);
    g.SetColor(kBarFill);
    // The fill is inset 2 pixels on each side: with Fraction() 0.5 it is int(197 * 0.5) = 98
    // pixels wide.
    g.FillRect(left + 2, int(top) + 2, int(float(width - 4) * proof.Fraction()), 10);
    const std::wstring count =
        std::to_wstring(proof.RunsDone()) + L"/" + std::to_wstring(proof.RunsTotal() > 0 ? proof.RunsTotal() : 9);
    DrawTextAt(g, gApp->GetFont(kFontSimpleSmall), count, float(left + width + 6), top + 12, kInkOnPaper);
}

void CMyLevelsBoard::DrawNote(Graphics& g) {
    // A text of 0 is the empty note, so nothing is drawn, not even the detail.
    if (note.text == 0) return;
    Font* small = gApp->GetFont(kFontSimpleSmall);
    const float left = float(kNoteX + kNoteInset);
    const int width = kNoteWidth - 2 * kNoteInset;
    float y = DrawWrapped(g, small, gApp->GetText(note.text), left, float(kNoteY + 30), width, kInkOnPaper);
    // The detail is broken by FitLongLines, which can split a long path or list of names at '/'
    // and spaces where word wrapping could not.
    for (const std::wstring& line : FitLongLines(small, note.detail, width)) {
        DrawTextAt(g, small, line, left, y, kInkOnPaper);
        y += float(small->GetLineSpacing());
    }
}

void CMyLevelsBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Field("choosing_import", choosingImport);
    json.Key("levels").BeginArray();
    for (const LevelRow& level : levels) {
        const std::optional<LevelProof> proof = level.Proof();
        json.BeginObject();
        json.Field("name", level.name);
        // A level never proved writes "none", which is kept apart from a proof that failed.
        json.Field("proof", !proof ? "none" : proof->proved ? "proven" : "unproven");
        json.Field("plays_like", proof ? proof->playsLike : 0);
        json.Key("best_scores").BeginArray();
        // A difficulty with no win writes a score of 0.
        for (int d = 0; d < kDifficultyCount; ++d) json.Int(level.Best(d) ? level.Best(d)->score : 0);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.Key("import_files").BeginArray();
    for (const std::string& file : importFiles) json.String(file);
    json.EndArray();
    json.Field("selected", list.Selected());
    json.Field("first_row", list.First());
    json.Field("difficulty", difficulty);
    // The object is always written: with empty name and zero counts when no proof runs.
    json.Key("proving").BeginObject();
    json.Field("name", proving ? proving->name : std::string());
    json.Field("done", proving ? proving->proof->RunsDone() : 0);
    json.Field("total", proving ? proving->proof->RunsTotal() : 0);
    json.EndObject();
    json.Field("note", note.text);
    json.Field("note_detail", note.detail);
    json.Field("exports_folder", ExportsFolder());
    // In the order of the buttons' ids, which is the order they were added.
    static const char* const kNames[] = {"play", "prove",  "export", "export_all", "remove",      "import",
                                         "back", "easier", "harder", "scroll_up",  "scroll_down", "edit"};
    // kEditButton is 12, the last id, so the table holds a name for each of the twelve ids.
    static_assert(std::size(kNames) == size_t(kEditButton), "every button has its name in the state");
    json.Key("buttons").BeginObject();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonWidget* b = buttons[i];
        // Names are taken by position, so buttons must hold at most twelve widgets, added in id
        // order from kPlayButton.
        json.Key(kNames[i]).BeginObject();
        json.Key("rect").BeginArray().Int(b->x).Int(b->y).Int(b->width).Int(b->height).EndArray();
        json.Field("disabled", b->disabled);
        json.Field("visible", b->visible);
        json.EndObject();
    }
    json.EndObject();
}

}  // namespace Qorlu
