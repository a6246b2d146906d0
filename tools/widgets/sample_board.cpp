// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_board.h"

#include <cmath>

#include "framework/app/app_base.h"
#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/checkbox.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/edit_widget.h"
#include "framework/widgets/list_widget.h"
#include "framework/widgets/scrollbar_widget.h"
#include "framework/widgets/slider.h"
#include "sample_media.h"

namespace Qorlu {

namespace {
// Ids the board's controls report to its listener callbacks; they start at 1 and count up.
enum ControlId {
    ID_SOUND = 1,
    ID_DIALOG,
    ID_SORT_NAME,
    ID_SORT_SCORE,
    ID_SOUND_ON,
    ID_VOLUME,
    ID_HSCROLL,
    ID_NAME,
    ID_NAMES,
    ID_SCORES,
    ID_LIST_SCROLL,
};

const Color kBackground(36, 44, 66);
const Color kLabel(220, 226, 240);
const Color kTitle(255, 214, 90);
// The edit field's box, also used by Draw to paint the field's background and frame.
const Rect kEditBox(40, 362, 300, 26);
// The table's box: 200 px of names, 84 px of scores and a 16 px scrollbar fill its 300 px width.
const Rect kListBox(420, 150, 300, 302);

// Rows loaded into the table in this order; Elena has the top score, 2210.
constexpr struct {
    const wchar_t* name;
    int score;
} kPlayers[] = {
    {L"Anna", 1250},   {L"Boris", 980}, {L"Clara", 1710},  {L"Dmitri", 430},  {L"Elena", 2210}, {L"Fedor", 875},
    {L"Galina", 1490}, {L"Igor", 660},  {L"Julia", 1930},  {L"Kirill", 1105}, {L"Lidia", 310},  {L"Maxim", 1580},
    {L"Nina", 2045},   {L"Oleg", 720},  {L"Polina", 1365}, {L"Roman", 990},   {L"Sofia", 1820}, {L"Timur", 540},
};

// Returns a new button that the caller owns; the board deletes each one in its destructor.
ButtonWidget* MakeButton(int id, ButtonListener* listener, const wchar_t* label, const Rect& bounds) {
    auto* button = new ButtonWidget(id, listener);
    button->label = label;
    button->SetBounds(bounds);
    button->showsHandCursor = true;
    return button;
}
}  // namespace

// Builds every control and makes the board the listener of all of them except the table's
// scrollbar. It then adds them as children, lays out the table and fills it.
SampleBoard::SampleBoard(AppBase* application)
    : app(application),
      labelFont(new SysFont("Arial Unicode MS", 11)),
      titleFont(new SysFont("Arial Unicode MS", 20, true)),
      listFont(new SysFont("Arial Unicode MS", 11)),
      trackImage(MakeSliderTrack()),
      thumbImage(MakeSliderThumb()) {
    SetBounds(0, 0, app->width, app->height);

    soundButton = MakeButton(ID_SOUND, this, L"Play sound", Rect(40, 118, 140, 28));
    dialogButton = MakeButton(ID_DIALOG, this, L"Open dialog", Rect(200, 118, 140, 28));
    sortNameButton = MakeButton(ID_SORT_NAME, this, L"Sort by name", Rect(420, 112, 145, 26));
    sortScoreButton = MakeButton(ID_SORT_SCORE, this, L"Sort by score", Rect(575, 112, 145, 26));

    // While unticked, ApplyVolume sets the sound volume to 0.
    soundCheckbox = new Checkbox(nullptr, nullptr, ID_SOUND_ON, this);
    soundCheckbox->SetBounds(40, 176, 16, 16);
    soundCheckbox->SetChecked(true, false);

    // The slider draws with images the board owns. The destructor deletes the slider in its body,
    // so the images are still alive until then.
    volumeSlider = new Slider(trackImage.get(), thumbImage.get(), ID_VOLUME, this);
    volumeSlider->SetBounds(40, 238, 300, 22);
    volumeSlider->SetValue(0.75);

    // Holds 0 to 100 with a page of 20. Draw's label gives the reachable range as 0 to 80, that is
    // 100 - 20.
    hScrollbar = new ScrollbarWidget(ID_HSCROLL, this);
    hScrollbar->SetHorizontal(true);
    hScrollbar->ResizeScrollbar(40, 304, 300, 16);
    hScrollbar->SetMaxValue(100);
    hScrollbar->SetPageSize(20);

    nameEdit = new EditWidget(ID_NAME, this);
    nameEdit->SetFont(labelFont.get());
    nameEdit->maxChars = 16;
    nameEdit->SetBounds(kEditBox);
    nameEdit->SetText(L"Player", false);

    // The two lists share one font and are linked both ways as parent and child columns. This lets
    // Sort order the rows by either column.
    nameList = new ListWidget(ID_NAMES, listFont.get(), this);
    scoreList = new ListWidget(ID_SCORES, listFont.get(), this);
    scoreList->justify = 2;  // right-aligned numbers
    scoreList->maxNumericPlaces = 6;
    nameList->childList = scoreList;
    scoreList->parentList = nameList;
    nameList->wantsFocus = true;  // the wheel goes to the focused widget
    for (ListWidget* column : {nameList, scoreList}) column->SetColor(ListWidget::COLOR_OUTLINE, Color(150, 156, 170));
    // This scrollbar reports to nameList rather than to the board.
    listScrollbar = new ScrollbarWidget(ID_LIST_SCROLL, nameList);
    nameList->scrollbar = listScrollbar;

    for (Widget* w :
         std::initializer_list<Widget*>{soundButton, dialogButton, sortNameButton, sortScoreButton, soundCheckbox,
                                        volumeSlider, hScrollbar, nameEdit, nameList, scoreList, listScrollbar})
        AddChild(w);
    // Table layout: names at x 420, scores at 620 and the scrollbar at 420 + 300 - 16 = 704, all
    // 302 px tall.
    nameList->SetBounds(kListBox.x, kListBox.y, 200, kListBox.height);
    scoreList->SetBounds(kListBox.x + 200, kListBox.y, 84, kListBox.height);
    listScrollbar->ResizeScrollbar(kListBox.x + kListBox.width - 16, kListBox.y, 16, kListBox.height);
    AddPlayers();
}

SampleBoard::~SampleBoard() {
    // Columns are unlinked first, so that none reaches a deleted neighbour
    // while it leaves the tree.
    nameList->childList = nullptr;
    scoreList->parentList = nullptr;
    for (Widget* w :
         std::initializer_list<Widget*>{soundButton, dialogButton, sortNameButton, sortScoreButton, soundCheckbox,
                                        volumeSlider, hScrollbar, nameEdit, nameList, scoreList, listScrollbar})
        delete w;
}

// AddLine returns the new row's index, and the score goes to the same index, so both columns stay
// aligned. Elena's row is then coloured by looking up her name.
void SampleBoard::AddPlayers() {
    for (const auto& player : kPlayers) {
        const int row = nameList->AddLine(player.name, true);
        scoreList->SetLine(row, std::to_wstring(player.score));
    }
    nameList->SetLineColor(nameList->GetLineIdx(L"Elena"), Color(170, 0, 0));
}

void SampleBoard::SetStatus(const std::wstring& text) {
    status = text;
    Invalidate();
}

// An unticked checkbox mutes the sound whatever the slider says; ticked, with the slider at 0.75,
// the sound volume is 0.75. The checkbox and the slider both call this, so either change takes
// effect.
void SampleBoard::ApplyVolume() { app->Volumes().SetSound(soundCheckbox->IsChecked() ? volumeSlider->value : 0.0); }

// Each sort button flips its own direction after use. The first "Sort by name" goes A to Z and the
// next Z to A. The first "Sort by score" goes highest first, since scoreAscending starts false.
// sortFromChild makes the score column the sort key.
void SampleBoard::OnButtonRelease(int id) {
    switch (id) {
        case ID_SOUND:
            app->PlaySound(kBeepSoundId);
            SetStatus(L"Beep.");
            break;
        case ID_DIALOG:
            app->ShowDialog(kDialogId, true, L"A modal dialog",
                            L"The controls behind it take no input until it is answered. Drag it by its frame.", L"",
                            Dialog::BUTTONS_OK_CANCEL);
            SetStatus(L"Dialog open.");
            break;
        case ID_SORT_NAME:
            nameList->sortFromChild = false;
            nameList->Sort(nameAscending);
            SetStatus(nameAscending ? L"Sorted by name, A to Z." : L"Sorted by name, Z to A.");
            nameAscending = !nameAscending;
            break;
        case ID_SORT_SCORE:
            nameList->sortFromChild = true;
            nameList->Sort(scoreAscending);
            SetStatus(scoreAscending ? L"Sorted by score, lowest first." : L"Sorted by score, highest first.");
            scoreAscending = !scoreAscending;
            break;
        default: break;
    }
}

void SampleBoard::OnCheckboxChanged(int, bool on) {
    ApplyVolume();
    SetStatus(on ? L"Sound on." : L"Sound off.");
}

// The status shows the value as a rounded percent: 0.333 gives "Volume 33 %."
void SampleBoard::OnSliderValue(int, double value) {
    ApplyVolume();
    SetStatus(L"Volume " + std::to_wstring(std::lround(value * 100)) + L" %.");
}

void SampleBoard::OnScrollPosition(int, double value) {
    SetStatus(L"Scrollbar at " + std::to_wstring(std::lround(value)) + L".");
}

// Both columns share row indexes, so one index reads both the name and its score. A click count
// above 1 is reported as a double click.
void SampleBoard::OnListClick(int, int index, int clickCount) {
    nameList->SetSelect(index);
    SetStatus((clickCount > 1 ? L"Double-clicked " : L"Selected ") + nameList->GetStringAt(index) + L", " +
              scoreList->GetStringAt(index) + L" points.");
}

// Empty text is ignored. Otherwise the name joins the table with a score of "0", and its row is
// selected.
void SampleBoard::OnEditText(int, const std::wstring& text) {
    if (text.empty()) return;
    const int row = nameList->AddLine(text, true);
    scoreList->SetLine(row, L"0");
    nameList->SetSelect(row);
    SetStatus(L"Added " + text + L" to the table.");
}

void SampleBoard::DrawLabel(Graphics* g, const std::wstring& text, int lx, int ly) {
    g->SetFont(labelFont.get());
    g->SetColor(kLabel);
    g->DrawString(text, lx, ly);
}

// Paints the background, title and labels, then the backgrounds of the edit field and the table,
// and last the 40 px status bar along the bottom.
void SampleBoard::Draw(Graphics* g) {
    g->SetColor(kBackground);
    g->FillRect(0, 0, width, height);
    g->SetFont(titleFont.get());
    g->SetColor(kTitle);
    g->DrawString(L"Qorlu standard controls", 40, 62);

    DrawLabel(g, L"Buttons", 40, 108);
    DrawLabel(g, L"Checkbox", 40, 168);
    DrawLabel(g, L"Sound on", 64, 189);
    DrawLabel(g, L"Slider: volume " + std::to_wstring(std::lround(volumeSlider->value * 100)) + L" %", 40, 230);
    DrawLabel(g, L"Scrollbar: " + std::to_wstring(std::lround(hScrollbar->value)) + L" of 0 to 80", 40, 296);
    DrawLabel(g, L"Edit field (letters only; Enter adds the name)", 40, 354);
    DrawLabel(g, L"Players: two linked columns and a scrollbar", 420, 100);

    // The edit field and the lists leave their background to their owner.
    g->SetColor(nameEdit->GetColor(EditWidget::COLOR_BKG));
    g->FillRect(kEditBox);
    // A 1 px frame just outside the box, drawn in the title colour while the field has focus.
    g->SetColor(nameEdit->hasFocus ? Color(255, 214, 90) : Color(0, 0, 0));
    g->DrawRect(kEditBox.x - 1, kEditBox.y - 1, kEditBox.width + 1, kEditBox.height + 1);
    g->SetColor(nameList->GetColor(ListWidget::COLOR_BKG));
    // Stops 16 px short, leaving the scrollbar's column unpainted.
    g->FillRect(kListBox.x, kListBox.y, kListBox.width - 16, kListBox.height);

    g->SetColor(Color(20, 26, 40));
    g->FillRect(0, height - 40, width, 40);
    // In the 600 px window the status text sits at y 585, inside the bar that starts at 560.
    DrawLabel(g, status, 40, height - 15);
}

}  // namespace Qorlu
