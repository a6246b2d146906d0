// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog registry: dialogs by id, their modality, and their answers
// turned into button events of the application.

#include <algorithm>

#include "framework/app/app_base.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

Dialog* AppBase::CreateDialog(int id, bool modal, const std::wstring& header, const std::wstring& lines,
                              const std::wstring& footer, int buttonMode) {
    return new Dialog(nullptr, nullptr, id, modal, header, lines, footer, buttonMode);
}

Dialog* AppBase::ShowDialog(int id, bool modal, const std::wstring& header, const std::wstring& lines,
                            const std::wstring& footer, int buttonMode) {
    // Any dialog already open under this id is closed and deleted first, so each id maps to at
    // most one dialog.
    CloseDialog(id);
    Dialog* dialog = CreateDialog(id, modal, header, lines, footer, buttonMode);
    AddDialog(id, dialog);
    return dialog;
}

void AppBase::AddDialog(int id, Dialog* dialog) {
    CloseDialog(id);
    // A dialog without a width gets half the app's width, centred, a fifth of the way down. For
    // example, 800 by 600 gives width 400 at x 200, y 120, with the height it prefers at that
    // width.
    if (dialog->width == 0) {
        int w = width / 2;
        dialog->SetBounds((width - w) / 2, height / 5, w, dialog->GetPreferredHeight(w));
    }
    dialogMap[id] = dialog;
    dialogList.push_back(dialog);
    widgetManager->AddChild(dialog);
    // A modal dialog also becomes a modal base before OnModalOpened runs; CloseDialog undoes the
    // two in reverse order.
    if (dialog->IsModal()) {
        widgetManager->AddModalBase(dialog);
        OnModalOpened();
    }
}

void AppBase::AddDialog(Dialog* dialog) { AddDialog(dialog->id, dialog); }

Dialog* AppBase::FindDialog(int id) {
    auto it = dialogMap.find(id);
    return it == dialogMap.end() ? nullptr : it->second;
}

bool AppBase::CloseDialog(int id, bool removeWidget, bool deleteWidget) {
    auto it = dialogMap.find(id);
    if (it == dialogMap.end()) return false;
    Dialog* dialog = it->second;
    dialogMap.erase(it);
    // A dialog closed without an answer gets result 0, so it no longer reads as kNoResult.
    if (dialog->result == Dialog::kNoResult) dialog->result = 0;
    dialogList.erase(std::remove(dialogList.begin(), dialogList.end(), dialog), dialogList.end());
    // With both flags false, the dialog leaves the registry but stays in the widget tree. Deleting
    // it always removes it from the tree first.
    if (removeWidget || deleteWidget) widgetManager->RemoveChild(dialog);
    if (dialog->IsModal()) {
        OnModalClosed();
        widgetManager->RemoveModalBase(dialog);
    }
    // Deletion is deferred through DeleteWidgetLater rather than done here.
    if (deleteWidget) DeleteWidgetLater(dialog);
    return true;
}

bool AppBase::CloseDialog(int id) { return CloseDialog(id, true, true); }

bool AppBase::CloseDialog(Dialog* dialog) { return dialog && CloseDialog(dialog->id, true, true); }

int AppBase::GetDialogCount() { return int(dialogMap.size()); }

void AppBase::OnDialogButtonPress(int dialogId, int buttonId) {
    // Only the yes and no buttons are forwarded, as the dialog id plus the matching offset; any
    // other button is dropped.
    if (buttonId == Dialog::ID_YES)
        OnButtonPress(dialogId + kDialogYesOffset);
    else if (buttonId == Dialog::ID_NO)
        OnButtonPress(dialogId + kDialogNoOffset);
}

void AppBase::OnDialogButtonRelease(int dialogId, int buttonId) {
    if (buttonId == Dialog::ID_YES)
        OnButtonRelease(dialogId + kDialogYesOffset);
    else if (buttonId == Dialog::ID_NO)
        OnButtonRelease(dialogId + kDialogNoOffset);
}

}  // namespace Qorlu
