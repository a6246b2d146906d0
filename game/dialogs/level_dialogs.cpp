// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/level_dialogs.h"

#include <set>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/app/json_writer.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/dialog_host.h"
#include "game/dialogs/small_dialog.h"
#include "game/field/board_services.h"
#include "game/field/board_state.h"
#include "game/levels/level_settings.h"

namespace Qorlu {

namespace {

constexpr int kFirstLevel = 1;
// The skip offer stands just above the page frame.
constexpr float kSkipAboveFrame = 10.0f;

// Dialogs read to their last page since the game started: a level played
// again after a loss need not tell them again.
std::set<std::string>& ReadDialogs() {
    // A function-local static, so one set for the whole run of the game. It is shared by every
    // CLevelDialogs and outlives each level. Its keys are the paths of paged dialogs, as
    // CDialog::Path returns them.
    static std::set<std::string> read;
    return read;
}

}  // namespace

// script and hints keep a reference to *host. host is declared before them, so it is already set
// when they are built; declaring it after them would hand them a reference through an empty
// pointer.
CLevelDialogs::CLevelDialogs(std::unique_ptr<DialogHost> dialogHost)
    : host(std::move(dialogHost)), script(*host), hints(*host) {}

CLevelDialogs::~CLevelDialogs() = default;

void CLevelDialogs::Open(std::unique_ptr<CBaseDialog> next) {
    // A dialog replacing another returns to the mode the first one left.
    if (host->BoardState() != kStateDialogShown) stateBeforeDialog = host->BoardState();
    // Open may run from inside the old dialog's own Update, so the old dialog is parked rather
    // than destroyed. DialogTick frees it at the start of its next call.
    if (dialog) replaced.push_back(std::move(dialog));
    dialog = std::move(next);
    host->SetBoardState(kStateDialogShown);
    host->ShowPointer();
}

void CLevelDialogs::ShowDialog(const std::string& file) { Open(std::make_unique<CDialog>(file, host->Services())); }

void CLevelDialogs::ShowSmallDialog(int textId) {
    auto tip = std::make_unique<CSmallDialog>(textId, *host);
    if (tip->IsBrickTip())
        tip->MoveTo(kBrickTipX, kBrickTipY);
    else
        tip->MoveTo(kTipX, kTipY);
    Open(std::move(tip));
}

void CLevelDialogs::ShowStartTip(const StartTip& start) {
    auto tip = std::make_unique<CSmallDialog>(start.textId, *host);
    tip->MoveTo(kTipX, kTipY);
    tip->SetArrow(start.name, int(start.x), int(start.y));
    Open(std::move(tip));
}

// Checked in this order: not the tutorial level gives false; any open dialog gives true; any stage
// but the two coin stages gives true. In those two stages, only a visible coin or miss hint
// counts.
bool CLevelDialogs::LessonOnScreen() const {
    if (!host->IsTutorialLevel()) return false;
    if (dialog) return true;
    const TutorialStage stage = host->CurrentTutorialStage();
    // The coin round is the lesson's test once its hint has gone.
    if (stage != TutorialStage::kNeedCollectCoins && stage != TutorialStage::kCoinsCollected) return true;
    return hints.CoinsValue() > 0 || host->MissHint() > 0;
}

CDialog* CLevelDialogs::OpenPaged() const { return dynamic_cast<CDialog*>(dialog.get()); }

void CLevelDialogs::DialogTick() {
    // Anything parked here was replaced during an earlier tick's Update, which has returned by
    // now.
    replaced.clear();
    script.Tick(*this);
    CBaseDialog* running = dialog.get();
    const bool done = !running || running->Update();
    // A dialog that opened a successor during its Update ends without closing anything: the
    // successor stays open, and the board stays in the dialog mode.
    if (!done || dialog.get() != running) return;
    // Only paged dialogs are remembered as read; tip boxes are not.
    if (const CDialog* paged = OpenPaged()) ReadDialogs().insert(paged->Path());
    dialog.reset();
    host->SetBoardState(stateBeforeDialog);
}

void CLevelDialogs::PlayTick() {
    script.Tick(*this);
    hints.Update();
}

void CLevelDialogs::OnClick(int x, int y) {
    // A click on a dialog that can be skipped only skips it; the dialog itself never sees that
    // click.
    if (SkipIfRead()) return;
    if (dialog) dialog->OnClick(x, y);
}

bool CLevelDialogs::OffersSkip() const {
    const CDialog* paged = OpenPaged();
    // There is no offer while the dialog is fading out or when it has no pages.
    if (!paged || paged->IsClosing() || paged->PageCount() == 0) return false;
    if (ReadDialogs().count(paged->Path()) != 0) return true;
    // On the tutorial level, once level 1 has been won, every paged dialog can be skipped even on
    // its first reading.
    return host->IsTutorialLevel() && host->Services().IsLevelDone(kFirstLevel);
}

bool CLevelDialogs::SkipIfRead() {
    if (!OffersSkip()) return false;
    OpenPaged()->SkipToEnd();
    return true;
}

void CLevelDialogs::Draw(Graphics* g) {
    if (!dialog) return;
    dialog->Draw(g);
    if (OffersSkip()) DrawSkipOffer(g, *OpenPaged());
}

// In the tips' light letters over the darkened field, as the page's own
// line to go on is written on the paper.
void CLevelDialogs::DrawSkipOffer(Graphics* g, const CDialog& paged) const {
    BoardServices& services = host->Services();
    Font* font = services.GetFont(BoardFont::Tips);
    const int alpha = int(paged.Alpha());
    // The offer fades with the dialog's own alpha. Nothing is drawn without the tips font or at
    // zero alpha.
    if (!font || alpha <= 0) return;
    const std::wstring text = services.GetText(kSkipText);
    // Centred on x = 400: a 200-pixel line starts at x = 300.
    const float x = 400.0f - float(font->StringWidth(text)) / 2;
    font->DrawString(g, x, float(paged.Top()) - kSkipAboveFrame, text, Color(255, 255, 255, alpha), g->GetClipRect());
}

void CLevelDialogs::WriteState(JsonWriter& json) const {
    json.Key("dialogs").BeginObject();
    if (dialog)
        dialog->WriteState(json);
    else
        json.Key("dialog").Null();
    // The field order here is the order the state dump reads.
    json.Field("stateBeforeDialog", stateBeforeDialog);
    json.Field("offersSkip", OffersSkip());
    script.WriteState(json);
    hints.WriteState(json, IsOpen());
    json.EndObject();
}

}  // namespace Qorlu
