// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A "paper" dialog: a picture with texts and picture buttons that waits a
// moment, fades in, stays until a button is chosen and fades out again.
// While it fades it shows one picture composed of everything on it, so the
// fade is a single alpha blend; fully shown it draws itself live and its
// buttons take the mouse. Buttons do nothing until it is fully shown, and
// nothing once it is closing.
//
// Life: the opener builds it with its background, calls Present() (centred
// on the screen, registered under its id, focused). After the fade-out it
// closes itself through the application and calls OnFadedOut(), where a
// subclass performs the chosen action; the dialog is deleted later.

#include <string>
#include <string_view>
#include <vector>

#include "framework/widgets/dialog.h"
#include "game/screens/image_button.h"
#include "game/screens/paper_fade.h"

namespace Qorlu {

class ButtonWidget;
class Image;
class JsonWriter;
class MemoryImage;

class CPaperDialog : public Dialog {
public:
    static constexpr const char* kShowSound = "sounds/interface/012_paper_show";
    static constexpr const char* kButtonOverSound = "sounds/interface/008_paper_button_over";
    static constexpr const char* kButtonClickSound = "sounds/interface/009_paper_button_click";
    // Texts written on the paper keep this far from its sides, clear of the
    // gold studs in its corners.
    static constexpr int kTextInset = 24;

    // The dialog takes the background's size; null gives an empty dialog.
    CPaperDialog(Image* background, int id, double waitSeconds = PaperFade::kFadeSeconds);
    // A dialog with another timing, e.g. PaperFade::Instant() for one that
    // appears and goes at once.
    CPaperDialog(Image* background, int id, const PaperFade& timing);
    ~CPaperDialog() override;

    using ButtonListener::OnButtonPress;
    using Dialog::OnMouseDown;

    // Centres the dialog on the 800 x 600 screen (dy lower), registers it
    // with the application under its id and gives it the keyboard focus.
    void Present(int dy = 0);

    void Update() override;
    void Draw(Graphics* g) override;
    // Paper dialogs stay where they were put.
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnButtonPress(int id) override;
    void OnButtonRelease(int id) override;
    void OnButtonEnter(int id) override;
    // Escape, once fully shown, is the dialog's way back (OnEscape).
    void OnKeyDown(int key) override;

    const PaperFade& Fade() const { return fade; }
    Image* Background() const { return background; }
    // Starts the fade-out when fully shown; false otherwise.
    bool Close();

    // For the simulator's state: the fade and where the dialog stands on
    // the screen, and where one of its controls stands, so that input
    // scripts can aim at them.
    void WritePaperState(JsonWriter& json) const;
    void WriteControl(JsonWriter& json, std::string_view key, const Widget* control) const;
    // One of the picture buttons on the paper; null when there is none.
    ButtonWidget* FindButton(int buttonId) const;

protected:
    // Texts and pictures on the paper, in dialog coordinates; drawn live and
    // into the composed picture.
    virtual void DrawContent(Graphics* /*g*/) {}
    // A button was chosen while the dialog was fully shown.
    virtual void OnPaperButton(int /*id*/) {}
    // The wait is over and the fade-in starts.
    virtual void OnWaitOver();
    // Every active update, after the fade has advanced.
    virtual void OnPaperUpdate() {}
    // The dialog has faded out and is no longer registered.
    virtual void OnFadedOut() {}
    // Escape while fully shown: a dialog with a way back (cancel, close,
    // back) takes it; the default keeps the dialog open.
    virtual void OnEscape() {}

    ButtonWidget* AddImageButton(int id, const std::string& path, int faces = kFaceDown);
    // Any other control on the paper: hidden while the dialog fades, drawn
    // into the composed picture. The dialog owns it.
    void AddControl(Widget* control);
    // Centres a button horizontally at the given top.
    void PlaceCentred(ButtonWidget* button, int top);
    // Another picture under the dialog (the same one in another language):
    // the dialog takes its size, keeping its centre. Recompose afterwards.
    void SetBackground(Image* picture);
    void Recompose();
    void PlaySoundByName(const std::string& path);

    std::string buttonOverSound = kButtonOverSound;
    std::string buttonClickSound = kButtonClickSound;

private:
    void ShowControls(bool show);
    void Finish();

    std::vector<Widget*> controls;  // children, owned
    Image* background;
    PaperFade fade;
    MemoryImage* composed = nullptr;  // owned
};

}  // namespace Qorlu
