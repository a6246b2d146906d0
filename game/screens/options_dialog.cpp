// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/options_dialog.h"

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/image.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/checkbox.h"
#include "framework/widgets/slider.h"
#include "game/app/board_kind.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/gamedata/language.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/image_button.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
// Every picture of the dialog lives under this folder; Part("slider") gives
// "images/mainmenu/options_menuparts/slider".
constexpr const char* kParts = "images/mainmenu/options_menuparts/";
const std::string Part(const char* name) { return std::string(kParts) + name; }

// Control positions are measured from the dialog's top-left corner; LayOut moves each control
// there without resizing it.
constexpr int kMusicSliderX = 127, kMusicSliderY = 82;
constexpr int kSoundSliderX = 127, kSoundSliderY = 121;
constexpr int kWindowedX = 222, kWindowedY = 163;
constexpr int kCursorsX = 222, kCursorsY = 200;
constexpr int kHeaderY = 65;
// The language row, in the main menu's form: between the title and the
// music slider, its arrows at the sliders' ends.
constexpr int kLanguageRowY = 46, kLanguageLabelX = 24, kLanguageArrowsLeft = 127, kLanguageArrowsRight = 307;
// Prefix for the arrow pictures, which belong to the profile parts; "left_button" or
// "right_button" is appended to it.
constexpr const char* kLanguageArrow = "images/mainmenu/profile_menuparts/dif_";

constexpr const char* kStoneOver = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClick = "sounds/interface/011_stone_button_click";

// The slider is as tall as the taller of its track and thumb, so the thumb fits inside its bounds.
// A missing track gives a width of zero. The caller passes the new slider on to AddControl.
Slider* MakeSlider(int id, SliderListener* listener, const char* thumb) {
    Image* track = gApp->GetCachedImage(Part("slider"));
    Image* thumbImage = gApp->GetCachedImage(Part(thumb));
    auto* slider = new Slider(track, thumbImage, id, listener);
    const int w = track ? track->GetWidth() : 0;
    const int trackH = track ? track->GetHeight() : 0;
    const int thumbH = thumbImage ? thumbImage->GetHeight() : 0;
    slider->SetBounds(0, 0, w, trackH > thumbH ? trackH : thumbH);
    return slider;
}

// Each checkbox is sized by its unchecked picture.
Checkbox* MakeCheckbox(int id, CheckboxListener* listener) {
    Image* on = gApp->GetCachedImage(Part("checkbox_on"));
    Image* off = gApp->GetCachedImage(Part("checkbox_off"));
    auto* box = new Checkbox(off, on, id, listener);
    box->SetBounds(0, 0, off ? off->GetWidth() : 0, off ? off->GetHeight() : 0);
    return box;
}

// Moves a widget and keeps the size it was given when it was made.
void PlaceAt(Widget* w, int x, int y) { w->SetBounds(x, y, w->width, w->height); }
}  // namespace

// Builds one of the three looks from inLevel and onMap. The sliders and checkboxes start from the
// application's current volumes, screen mode and cursor setting, and each control reports back to
// this dialog as its listener.
COptionsDialog::COptionsDialog(Image* background, bool level, bool map, OptionsDialogActions* openerActions)
    : CPaperDialog(background, kDialogOptions), inLevel(level), onMap(map), actions(openerActions) {
    buttonOverSound = kStoneOver;
    buttonClickSound = kStoneClick;

    musicSlider = MakeSlider(kMusicSlider, this, "music_tick");
    soundSlider = MakeSlider(kSoundSlider, this, "sound_tick");
    musicSlider->SetValue(gApp->Volumes().Music());
    soundSlider->SetValue(gApp->Volumes().Sound());
    windowedBox = MakeCheckbox(kWindowedCheckbox, this);
    cursorsBox = MakeCheckbox(kCursorsCheckbox, this);
    windowedBox->SetChecked(gApp->isWindowed, false);
    cursorsBox->SetChecked(gApp->Cursors().PicturesEnabled(), false);
    for (Widget* control : {static_cast<Widget*>(musicSlider), static_cast<Widget*>(soundSlider),
                            static_cast<Widget*>(windowedBox), static_cast<Widget*>(cursorsBox)})
        AddControl(control);

    // In a level or on the map the closing button reads "back"; in the menu it reads "OK".
    const bool away = inLevel || onMap;
    closeButton = AddImageButton(kCloseButton, Part(away ? "button_back" : "button_ok"));
    // Only a level gets the to-map and restart buttons, so on the map and in the menu toMapButton
    // stays null.
    if (inLevel) {
        toMapButton = AddImageButton(kToMapButton, Part("button_inmap"));
        restartButton = AddImageButton(kRestartButton, Part("button_restart"));
    }
    if (away) toMainMenuButton = AddImageButton(kToMainMenuButton, Part("button_inmenu"));
    // The language arrows exist only in the menu's look; DrawContent and LayOut check for them
    // through languageBack.
    if (!away) {
        languageBack = AddImageButton(kLanguageBack, std::string(kLanguageArrow) + "left_button");
        languageNext = AddImageButton(kLanguageNext, std::string(kLanguageArrow) + "right_button");
    }
    LayOut();
}

// inLevel takes precedence over onMap when both are set, both when choosing the background and in
// the constructor and LayOut.
COptionsDialog* COptionsDialog::Open(bool inLevel, bool onMap, OptionsDialogActions* actions) {
    const char* background = inLevel ? kLevelBackground : onMap ? kMapBackground : kMenuBackground;
    auto* dialog = new COptionsDialog(gApp->GetCachedImage(background), inLevel, onMap, actions);
    dialog->Present();
    return dialog;
}

// Called again whenever a button picture or the background changes. In a level the four buttons
// are stacked 40 pixels apart, from h-187 down to h-67 for the closing button.
void COptionsDialog::LayOut() {
    PlaceAt(musicSlider, kMusicSliderX, kMusicSliderY);
    PlaceAt(soundSlider, kSoundSliderX, kSoundSliderY);
    PlaceAt(windowedBox, kWindowedX, kWindowedY);
    PlaceAt(cursorsBox, kCursorsX, kCursorsY);
    const int h = height;
    if (inLevel) {
        PlaceCentred(toMapButton, h - 187);
        PlaceCentred(restartButton, h - 147);
        PlaceCentred(toMainMenuButton, h - 107);
        PlaceCentred(closeButton, h - 67);
    } else if (onMap) {
        PlaceCentred(toMainMenuButton, h - 120);
        PlaceCentred(closeButton, h - 80);
    } else {
        // As low as on the map, so that no empty paper is left under it.
        PlaceCentred(closeButton, h - 80);
        PlaceAt(languageBack, kLanguageArrowsLeft, kLanguageRowY);
        PlaceAt(languageNext, kLanguageArrowsRight - languageNext->width, kLanguageRowY);
    }
}

// Does nothing outside a level, because only a level has a to-map button; survivalForm is
// therefore only ever true in a level.
void COptionsDialog::SetSurvivalForm() {
    if (!toMapButton) return;
    survivalForm = true;
    SetButtonImages(*toMapButton, Part("button_stop"));
    LayOut();
    Recompose();
}

// Swaps the to-map button's picture, places the buttons again and recomposes. Like
// SetSurvivalForm, it has no effect when there is no to-map button.
void COptionsDialog::SetWayBackForm(const char* picture) {
    if (!toMapButton) return;
    SetButtonImages(*toMapButton, Part(picture));
    LayOut();
    Recompose();
}

// In a level the header is drawn with the smaller header font if it is wider than the paper less
// both insets.
void COptionsDialog::DrawContent(Graphics* g) {
    if (inLevel) {
        const std::wstring& header = gApp->GetText(kHeaderText);
        Font* font = FontForLine(gApp->GetFont(kFontSimple), smallHeaderFont, header, width - 2 * kTextInset);
        DrawTextCentred(*g, font, header, width / 2.0f, kHeaderY, kInkOnPaper);
    }
    // Only the menu's look has the language row.
    if (!languageBack) return;
    Font* font = gApp->GetFont(kFontSimpleSmall);
    // Centres the text on the arrows. For example, a 30-pixel arrow and a 14-pixel ascent give 46
    // + 15 + 7 = 68.
    const float baseline = kLanguageRowY + languageBack->height / 2.0f + font->GetAscent() / 2.0f;
    DrawTextAt(*g, font, gApp->GetText(kLanguageText), kLanguageLabelX, baseline, kInkOnPaper);
    // Between the arrows; a long name gets the smaller size, as every text.
    const int room = kLanguageArrowsRight - kLanguageArrowsLeft - languageBack->width - languageNext->width - 4;
    // Draws the name of the current language only; if no entry matches the current code, no name
    // is drawn. The room between the arrows is 180 pixels less both arrow widths and a 4-pixel
    // gap.
    for (const LanguageInfo& info : GameLanguages())
        if (gApp->Language() == info.code)
            DrawTextCentred(*g, FontThatFits(font, smallLanguageFont, info.ownName, room), info.ownName,
                            (kLanguageArrowsLeft + kLanguageArrowsRight) / 2.0f, baseline, kInkOnPaper);
}

// The paper's labels and the OK button's caption are pictures painted in
// each language: they change with the language at once, as the texts
// written on the paper do.
void COptionsDialog::StepLanguage(int step) {
    // The qualified name calls the free function rather than this member. languageChanged makes
    // closing reload the main menu.
    gApp->ChooseLanguage(Qorlu::StepLanguage(gApp->Language(), step));
    languageChanged = true;
    SetButtonImages(*closeButton, Part("button_ok"));
    SetBackground(gApp->GetCachedImage(kMenuBackground));
    LayOut();
    Recompose();
}

// After a language change the main menu is loaded afresh instead of the board being told through
// OnOptionsClosed. Either way the dialog closes afterwards.
void COptionsDialog::LeaveByHook() {
    if (languageChanged)
        gApp->LoadBoard(kMainMenuPath, false);
    else if (CBaseBoard* board = gApp->CurrentBoard())
        board->OnOptionsClosed();
    Close();
}

void COptionsDialog::OnKeyDown(int key) {
    // Escape closes the dialog only while its fade reports it shown; at any other time the key
    // goes to the paper dialog.
    if (key == KEYCODE_ESCAPE && Fade().IsShown()) {
        LeaveByHook();
        return;
    }
    CPaperDialog::OnKeyDown(key);
}

void COptionsDialog::OnPaperButton(int id) {
    if (id == kCloseButton) {
        LeaveByHook();
        return;
    }
    if (id == kLanguageBack || id == kLanguageNext) {
        StepLanguage(id == kLanguageNext ? 1 : -1);
        return;
    }
    // Leaving a level in progress throws it away: the player is asked first.
    // Stopping a survival game is its end, with its result, not a loss.
    const bool leavesLevel = inLevel && (id == kToMainMenuButton || (id == kToMapButton && !survivalForm));
    if (!leavesLevel) {
        TakeWayOut(id);
        return;
    }
    // The answer may come later. The callback keeps only the id and looks the options dialog up
    // again, so it does nothing if that dialog has already gone.
    CConfirmDialog::Ask({kLeaveLevelText, kLeaveLevelText + 1}, [id] {
        if (auto* options = dynamic_cast<COptionsDialog*>(gApp->FindDialog(kDialogOptions))) options->TakeWayOut(id);
    });
}

// Ids other than the three ways out return without closing. When actions is null, the dialog still
// closes but nothing else happens.
void COptionsDialog::TakeWayOut(int id) {
    switch (id) {
        case kToMainMenuButton:
            if (actions) actions->MenuToMainMenu();
            break;
        case kRestartButton:
            if (actions) actions->MenuRestart();
            break;
        case kToMapButton:
            if (actions) actions->MenuToMap();
            break;
        default: return;
    }
    Close();
}

void COptionsDialog::OnSliderValue(int id, double value) {
    if (id == kMusicSlider) {
        // Volumes are applied at once, as the slider moves.
        gApp->Volumes().SetMusic(value);
    } else if (id == kSoundSlider) {
        gApp->Volumes().SetSound(value);
        // Only asks for a sample; OnPaperUpdate decides when one is actually played.
        sample.Request();
    }
}

// The windowed box switches the screen mode at once; the cursors box turns the cursor pictures on
// or off.
void COptionsDialog::OnCheckboxChanged(int id, bool checked) {
    if (id == kWindowedCheckbox)
        gApp->SwitchScreenMode(checked);
    else if (id == kCursorsCheckbox)
        gApp->Cursors().EnablePictures(checked);
}

void COptionsDialog::OnPaperUpdate() {
    // The throttle is advanced every update and is told whether the dialog is shown; the knock
    // sounds only when it reports that a sample is due.
    if (sample.Advance(Fade().IsShown())) gApp->PlaySound(kSoundKnock);
    // The framework's own keys can change the window mode behind our back.
    if (windowedBox->IsChecked() != gApp->isWindowed) windowedBox->SetChecked(gApp->isWindowed, false);
}

// Written after the paper dialog's own state. The picture fields are empty strings when there is
// no background or no to-map button, as in the map's and menu's looks.
void COptionsDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Field("in_level", inLevel);
    json.Field("on_map", onMap);
    json.Field("music_slider", musicSlider->value);
    json.Field("sound_slider", soundSlider->value);
    json.Field("windowed_checked", windowedBox->checked);
    json.Field("cursors_checked", cursorsBox->checked);
    json.Field("picture", Background() ? Background()->filePath : std::string());
    WriteControl(json, "language_back_button", languageBack);
    WriteControl(json, "language_next_button", languageNext);
    WriteControl(json, "close_button", closeButton);
    WriteControl(json, "to_main_menu_button", toMainMenuButton);
    WriteControl(json, "restart_button", restartButton);
    WriteControl(json, "to_map_button", toMapButton);
    // Which way out the to-map button says it is, by its picture.
    const Image* toMapFace = toMapButton ? toMapButton->buttonImage : nullptr;
    json.Field("to_map_picture", toMapFace ? toMapFace->filePath : std::string());
    WriteControl(json, "music", musicSlider);
    WriteControl(json, "sound", soundSlider);
    WriteControl(json, "windowed", windowedBox);
    WriteControl(json, "cursors", cursorsBox);
}

}  // namespace Qorlu
