// SPDX-License-Identifier: GPL-3.0-or-later
#include "spells/dialogs/level_dialogs.h"

#include "app/json_writer.h"
#include "board/board_state.h"
#include "board/level/level_settings.h"
#include "spells/dialogs/dialog.h"
#include "spells/dialogs/dialog_host.h"
#include "spells/dialogs/small_dialog.h"

namespace Qorlu {

CLevelDialogs::CLevelDialogs(std::unique_ptr<DialogHost> dialogHost)
    : host(std::move(dialogHost)), script(*host), hints(*host) {}

CLevelDialogs::~CLevelDialogs() = default;

void CLevelDialogs::Open(std::unique_ptr<CBaseDialog> next) {
    // A dialog replacing another returns to the mode the first one left.
    if (host->BoardState() != kStateDialogShown) stateBeforeDialog = host->BoardState();
    // The replaced dialog may be the one whose Update is running now, so it is parked in replaced
    // rather than destroyed.
    if (dialog) replaced.push_back(std::move(dialog));
    dialog = std::move(next);
    host->SetBoardState(kStateDialogShown);
    host->ShowPointer();
}

void CLevelDialogs::ShowDialog(const std::string& file) {
    Open(std::make_unique<CDialog>(file, host->Services()));
}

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

CDialog* CLevelDialogs::OpenPaged() const { return dynamic_cast<CDialog*>(dialog.get()); }

void CLevelDialogs::DialogTick() {
    // Dialogs replaced during the previous tick are freed here, after their Update has returned.
    replaced.clear();
    // The script runs first, so a dialog it opens on this tick is the one updated below.
    script.Tick(*this);
    CBaseDialog* running = dialog.get();
    // Having no dialog counts as done, which restores the saved board mode.
    const bool done = !running || running->Update();
    // If Update opened another dialog, dialog no longer equals running; the new one stays open and
    // the mode is not restored.
    if (!done || dialog.get() != running) return;
    dialog.reset();
    // Back to the mode the board had before the first of a chain of dialogs.
    host->SetBoardState(stateBeforeDialog);
}

void CLevelDialogs::PlayTick() {
    script.Tick(*this);
    // During play the script ticks and the hints update; DialogTick ticks the script but leaves
    // the hints alone.
    hints.Update();
}

void CLevelDialogs::OnClick(int x, int y) {
    if (dialog) dialog->OnClick(x, y);
}

void CLevelDialogs::Draw(Graphics* g) {
    if (dialog) dialog->Draw(g);
}

void CLevelDialogs::WriteState(JsonWriter& json) const {
    json.Key("dialogs").BeginObject();
    // With no dialog open the state still carries a "dialog" key, written as null.
    if (dialog)
        dialog->WriteState(json);
    else
        json.Key("dialog").Null();
    json.Field("stateBeforeDialog", stateBeforeDialog);
    script.WriteState(json);
    hints.WriteState(json);
    json.EndObject();
}

}  // namespace Qorlu
