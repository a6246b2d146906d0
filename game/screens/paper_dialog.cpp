// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/paper_dialog.h"

#include "framework/app/key_codes.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/screens/image_button.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

namespace {
// The fixed screen size that Present centres the dialog against.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
}  // namespace

CPaperDialog::CPaperDialog(Image* backgroundImage, int dialogId, double waitSeconds)
    : CPaperDialog(backgroundImage, dialogId, PaperFade(waitSeconds)) {}

// The base dialog gets no texts or buttons of its own (BUTTONS_NONE), so everything on the paper
// comes from the background, DrawContent and the added controls.
CPaperDialog::CPaperDialog(Image* backgroundImage, int dialogId, const PaperFade& timing)
    : Dialog(nullptr, nullptr, dialogId, true, L"", L"", L"", BUTTONS_NONE), background(backgroundImage), fade(timing) {
    // A null background leaves the dialog 0 x 0; Recompose then builds no picture, so the fades
    // draw nothing.
    width = background ? background->GetWidth() : 0;
    height = background ? background->GetHeight() : 0;
}

// Each control is detached from the widget tree before it is deleted, since the dialog owns every
// control it added; the composed picture goes last.
CPaperDialog::~CPaperDialog() {
    for (Widget* control : controls) {
        RemoveChild(control);
        delete control;
    }
    delete composed;
}

void CPaperDialog::Present(int dy) {
    // For a 400 x 300 background and dy 0 the dialog lands at (200, 150); a positive dy moves it
    // down.
    SetBounds(kScreenWidth / 2 - width / 2, kScreenHeight / 2 - height / 2 + dy, width, height);
    gApp->AddDialog(id, this);
    gApp->GetWidgetManager()->SetFocusWidget(this);
}

ButtonWidget* CPaperDialog::AddImageButton(int buttonId, const std::string& path, int faces) {
    ButtonWidget* button = MakeImageButton(buttonId, this, path, faces);
    AddControl(button);
    return button;
}

void CPaperDialog::AddControl(Widget* control) {
    // A control added before the fade-in ends starts hidden, and FadeInDone reveals it; with
    // Instant timing the stage is already Shown, so it is visible at once.
    control->visible = fade.IsShown();
    controls.push_back(control);
    AddChild(control);
}

// Uses the button's current size, so the button must already have its width and height.
void CPaperDialog::PlaceCentred(ButtonWidget* button, int top) {
    button->SetBounds((width - button->width) / 2, top, button->width, button->height);
}

void CPaperDialog::SetBackground(Image* picture) {
    background = picture;
    const int w = background ? background->GetWidth() : 0;
    const int h = background ? background->GetHeight() : 0;
    // Keeps the centre: a 400-wide dialog at x = 200 given a 360-wide picture moves to x = 200 +
    // 20 = 220. Nothing is recomposed here.
    SetBounds(x + (width - w) / 2, y + (height - h) / 2, w, h);
}

void CPaperDialog::PlaySoundByName(const std::string& path) { gApp->PlaySoundByName(path); }

bool CPaperDialog::Close() {
    // Only a fully shown dialog starts closing, so a second press during the fade-out returns
    // false here.
    if (!fade.StartClosing()) return false;
    // Hiding the controls at once keeps them from taking more presses while the dialog goes.
    ShowControls(false);
    // Instant timing jumps straight to Closed and finishes now; otherwise the picture is rebuilt
    // from the current content for the fade-out.
    if (fade.GetStage() == PaperFade::Stage::Closed)
        Finish();
    else
        Recompose();
    return true;
}

void CPaperDialog::ShowControls(bool show) {
    for (Widget* control : controls) control->SetVisible(show);
    Invalidate();
}

void CPaperDialog::Finish() {
    // The application deletes the dialog later, so OnFadedOut may still use
    // it. A dialog that another one with its id replaced is closed already.
    if (gApp->FindDialog(id) == this) gApp->CloseDialog(id);
    OnFadedOut();
}

void CPaperDialog::OnWaitOver() { PlaySoundByName(kShowSound); }

void CPaperDialog::Update() {
    Dialog::Update();
    // While the application is inactive the fade is frozen and OnPaperUpdate is not called.
    if (!gApp->IsActive()) return;
    switch (fade.Advance()) {
        case PaperFade::Event::WaitOver:
            // The picture is composed just before the first fade-in frame, so it holds the content
            // as it stands when the wait ends.
            Recompose();
            OnWaitOver();
            break;
        // From here the dialog draws live, and its controls are shown and take input.
        case PaperFade::Event::FadeInDone: ShowControls(true); break;
        // Returns at once, so no redraw or OnPaperUpdate runs on a dialog that has already been
        // closed.
        case PaperFade::Event::FadeOutDone: Finish(); return;
        case PaperFade::Event::None: break;
    }
    // The alpha changes on every update of a fade, so each update needs a repaint.
    if (fade.GetStage() == PaperFade::Stage::Showing || fade.GetStage() == PaperFade::Stage::Closing) Invalidate();
    OnPaperUpdate();
}

void CPaperDialog::Draw(Graphics* g) {
    switch (fade.GetStage()) {
        case PaperFade::Stage::Waiting:
        case PaperFade::Stage::Closed: return;
        case PaperFade::Stage::Shown:
            if (background) g->DrawImage(background, 0, 0);
            DrawContent(g);
            return;
        case PaperFade::Stage::Showing:
        case PaperFade::Stage::Closing:
            // No picture exists when the dialog has zero size, and nothing is drawn.
            if (!composed) return;
            g->PushState();
            g->SetColorizeImages(true);
            // With colorizing on, this colour's alpha scales the whole composed picture, e.g. 127
            // draws it about half transparent.
            g->SetColor(Color(255, 255, 255, fade.Alpha()));
            g->DrawImage(composed, 0, 0);
            g->PopState();
            return;
    }
}

void CPaperDialog::Recompose() {
    // A zero-sized dialog gets no picture.
    if (width <= 0 || height <= 0) return;
    if (!composed) composed = new MemoryImage();
    // Created again on every call, so a size changed by SetBackground is taken up.
    composed->Create(width, height);
    composed->Clear();
    {
        Graphics g(composed);
        if (background) g.DrawImage(background, 0, 0);
        DrawContent(&g);
        for (Widget* control : controls) {
            // Drawn at rest: the mouse is not on the picture.
            const bool over = control->isOver, down = control->isDown;
            control->isOver = control->isDown = false;
            g.PushState();
            g.Translate(control->x, control->y);
            control->Draw(&g);
            g.PopState();
            // The real hover and press flags come back, so live drawing after the fade still shows
            // the mouse's state.
            control->isOver = over;
            control->isDown = down;
        }
    }
    // Tells the image that its pixels were drawn into.
    composed->BitsChanged();
    Invalidate();
}

void CPaperDialog::WritePaperState(JsonWriter& json) const {
    json.Field("stage", PaperStageName(fade.GetStage()));
    json.Field("alpha", fade.Alpha());
    // The bounds are screen coordinates: the dialog's position and size.
    json.Key("bounds").BeginArray().Int(x).Int(y).Int(width).Int(height).EndArray();
}

void CPaperDialog::WriteControl(JsonWriter& json, std::string_view key, const Widget* control) const {
    json.Key(key).BeginObject();
    // A null control gives an empty object, so the key is always present.
    if (control) {
        // The control's rect is turned from dialog coordinates into screen coordinates by adding
        // the dialog's position.
        json.Key("rect")
            .BeginArray()
            .Int(x + control->x)
            .Int(y + control->y)
            .Int(control->width)
            .Int(control->height)
            .EndArray();
        json.Field("visible", control->visible);
        json.Field("disabled", control->disabled);
    }
    json.EndObject();
}

ButtonWidget* CPaperDialog::FindButton(int buttonId) const {
    for (Widget* control : controls)
        if (auto* button = dynamic_cast<ButtonWidget*>(control); button && button->id == buttonId) return button;
    return nullptr;
}

// Mouse presses on the paper itself are ignored.
void CPaperDialog::OnMouseDown(int, int, int, int) {}

void CPaperDialog::OnButtonPress(int) {}

void CPaperDialog::OnButtonRelease(int buttonId) {
    // Releases during the fades are ignored, so no sound plays and OnPaperButton is not called.
    if (!fade.IsShown()) return;
    if (!buttonClickSound.empty()) PlaySoundByName(buttonClickSound);
    OnPaperButton(buttonId);
}

void CPaperDialog::OnKeyDown(int key) {
    // Before the dialog is fully shown, and while it closes, Escape goes to the base dialog like
    // any other key.
    if (key == KEYCODE_ESCAPE && fade.IsShown()) {
        OnEscape();
        return;
    }
    Dialog::OnKeyDown(key);
}

// The hover sound plays only while the dialog is fully shown, and not at all when the sound is set
// to an empty string.
void CPaperDialog::OnButtonEnter(int) {
    if (fade.IsShown() && !buttonOverSound.empty()) PlaySoundByName(buttonOverSound);
}

}  // namespace Qorlu
