// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one screen of the widgets sample: every standard control on a plain
// background, with labels and a status line that tells what the last event
// was.

#include <memory>
#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Qorlu {

class AppBase;
class ButtonWidget;
class Checkbox;
class EditWidget;
class Font;
class ListWidget;
class MemoryImage;
class ScrollbarWidget;
class Slider;

class SampleBoard : public Widget,
                    public ButtonListener,
                    public CheckboxListener,
                    public SliderListener,
                    public ScrollListener,
                    public ListListener,
                    public EditListener {
public:
    // Id the board opens its dialog with. The app adds the answer offsets to it to recognise the
    // Yes and No buttons.
    static constexpr int kDialogId = 1;
    // Sound id under which the app loads the generated beep and which the sound button plays.
    static constexpr int kBeepSoundId = 0;

    explicit SampleBoard(AppBase* app);
    ~SampleBoard() override;

    void Draw(Graphics* g) override;
    void SetStatus(const std::wstring& text);

    using ButtonListener::OnButtonPress;
    void OnButtonRelease(int id) override;
    void OnCheckboxChanged(int id, bool on) override;
    void OnSliderValue(int id, double value) override;
    void OnScrollPosition(int id, double value) override;
    void OnListClick(int id, int index, int clickCount) override;
    void OnEditText(int id, const std::wstring& text) override;

private:
    void AddPlayers();
    void ApplyVolume();
    void DrawLabel(Graphics* g, const std::wstring& text, int lx, int ly);

    // Not owned. Used for the board's size, sound, volume and dialogs.
    AppBase* app;
    // The fonts and slider images are owned here and lent as raw pointers to the controls. The
    // destructor deletes those controls before these members are destroyed.
    std::unique_ptr<Font> labelFont;
    std::unique_ptr<Font> titleFont;
    std::unique_ptr<Font> listFont;
    std::unique_ptr<MemoryImage> trackImage;
    std::unique_ptr<MemoryImage> thumbImage;
    // Children of the board; owned.
    ButtonWidget* soundButton;
    ButtonWidget* dialogButton;
    ButtonWidget* sortNameButton;
    ButtonWidget* sortScoreButton;
    Checkbox* soundCheckbox;
    Slider* volumeSlider;
    ScrollbarWidget* hScrollbar;
    EditWidget* nameEdit;
    ListWidget* nameList;
    ListWidget* scoreList;
    ScrollbarWidget* listScrollbar;
    // Text drawn in the bottom bar; SetStatus replaces it after each event.
    std::wstring status = L"Ready.";
    // Direction for the next press of each sort button; each press flips its flag.
    bool nameAscending = true;
    bool scoreAscending = false;
};

}  // namespace Qorlu
