// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: music and sound volume sliders that act at once (the
// sound slider with a sample at most once a second), windowed-mode and
// custom-cursor checkboxes, and, in a level or on the map, the ways out of
// it. Three looks: the main menu's (OK only), a level's (to map, restart,
// to main menu, back) and the map's (to main menu, back); a survival level
// shows its to-map button as "stop", a player's own level as the way back
// to the screen it was started from. The main menu's look also has the
// language row: two arrows going round the game's languages, each named in
// itself; the menu is made afresh in the new language on closing.
//
// The closing button and Escape call the current board's OnOptionsClosed;
// the ways out call the opener's OptionsDialogActions at the press, while
// the board that owns them is certainly still current.

#include <memory>

#include "framework/graphics/font.h"
#include "framework/widgets/listeners.h"
#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/sample_throttle.h"

namespace Qorlu {

class Checkbox;
class Slider;

class COptionsDialog : public CPaperDialog, public SliderListener, public CheckboxListener, public DialogStateSource {
public:
    enum ControlId {
        kCloseButton = 1,
        kToMainMenuButton,
        kRestartButton,
        kToMapButton,
        kMusicSlider,
        kSoundSlider,
        kWindowedCheckbox,
        kCursorsCheckbox,
        kLanguageBack,
        kLanguageNext,
    };
    static constexpr const char* kMenuBackground = "images/mainmenu/options_menuparts/options_menu";
    static constexpr const char* kLevelBackground = "images/mainmenu/options_menuparts/options_game_menu";
    static constexpr const char* kMapBackground = "images/mainmenu/options_menuparts/options_map_menu";
    static constexpr int kHeaderText = 46;
    static constexpr int kLeaveLevelText = 1300;  // and the line below it, 1301
    static constexpr int kLanguageText = 1653;

    // actions: the opener in a level or on the map; may be null in the menu.
    COptionsDialog(Image* background, bool inLevel, bool onMap, OptionsDialogActions* actions = nullptr);

    // Loads the background of the variant, builds, centres and registers
    // the dialog under its id.
    static COptionsDialog* Open(bool inLevel, bool onMap, OptionsDialogActions* actions = nullptr);

    // On a survival level the to-map button stops the game instead.
    void SetSurvivalForm();
    // The to-map buttons of a player's own level, which leads back to the
    // screen it was started from: its picture among the dialog's parts.
    static constexpr const char* kBackToWorkshop = "button_inworkshop";
    static constexpr const char* kBackToMyLevels = "button_inmylevels";
    // On a player's own level the to-map button leads back instead and says
    // where with `picture`, one of the dialog's button parts.
    void SetWayBackForm(const char* picture);

    void OnKeyDown(int key) override;
    void OnSliderValue(int id, double value) override;
    void OnCheckboxChanged(int id, bool checked) override;
    void WriteState(JsonWriter& json) const override;

    Slider* MusicSlider() const { return musicSlider; }
    Slider* SoundSlider() const { return soundSlider; }
    Checkbox* WindowedCheckbox() const { return windowedBox; }
    Checkbox* CursorsCheckbox() const { return cursorsBox; }
    ButtonWidget* ToMapButton() const { return toMapButton; }

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnPaperUpdate() override;

private:
    void LayOut();
    void LeaveByHook();
    // Runs the way out of a level or the map chosen by `id`, and closes.
    void TakeWayOut(int id);
    void StepLanguage(int step);

    bool inLevel;
    bool onMap;
    bool survivalForm = false;
    OptionsDialogActions* actions;
    Slider* musicSlider = nullptr;  // children, owned
    Slider* soundSlider = nullptr;
    Checkbox* windowedBox = nullptr;
    Checkbox* cursorsBox = nullptr;
    ButtonWidget* closeButton = nullptr;
    ButtonWidget* toMainMenuButton = nullptr;
    ButtonWidget* restartButton = nullptr;
    ButtonWidget* toMapButton = nullptr;
    // The language is chosen in the main menu only, where every screen is
    // made afresh after it; the menu itself is made again on closing.
    ButtonWidget* languageBack = nullptr;
    ButtonWidget* languageNext = nullptr;
    bool languageChanged = false;
    std::unique_ptr<Font> smallLanguageFont;
    std::unique_ptr<Font> smallHeaderFont;
    SampleThrottle sample;
};

}  // namespace Qorlu
