// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/load_screen_board.h"

#include <algorithm>
#include <cstdio>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/meshes/mesh_animation.h"

namespace Qorlu {

namespace {

constexpr float kCurtainLogoStep = 1.5f;
constexpr float kCurtainLeaveStep = 2.5f;
// Each logo stays uncovered for 1.5 s, counted at 0.01 s per update, which is 150 updates.
constexpr float kLogoHoldSeconds = 1.5f;
constexpr float kFlashStep = 7.0f;
constexpr float kButtonFrameStep = 0.3f;  // 25 frames per second, a fifth faster
constexpr int kButtonX = 192;
constexpr int kButtonY = 476;
constexpr int kProgressY = 473;
// Update is counted as a hundredth of a second.
constexpr float kSecondsPerUpdate = 0.01f;
// The longest title entrance a skip runs through (60 s of steps).
constexpr int kMaxTitleSteps = 6000;

// Without an application every picture is null, and drawing skips each null one.
Image* Picture(const std::string& path) { return gApp ? gApp->GetCachedImage(path) : nullptr; }

}  // namespace

// Every picture is requested here, before the loading thread starts, so
// that the screen asks the cache for nothing while loading runs.
CLoadScreen::CLoadScreen(const std::string& path) : CBaseBoard(path) {
    // Only logos that load are queued; NextLogo takes the first, or marks the logos done when none
    // loaded.
    for (const char* logo : {"images/logo/logo_1", "images/logo/logo_2", "images/logo/logo_3"})
        if (Image* image = Picture(logo)) logoQueue.push_back(image);
    NextLogo();

    title = std::make_unique<MeshAnimation>("images/mainmenu/loading_screen/game_name.anm");
    title->SetOffset(400, 170);
    titleImage = Picture("images/mainmenu/loading_screen/game_name");
    char name[96];
    // "%.2i" pads to two digits, so 4 gives "background_04".
    std::snprintf(name, sizeof name, "images/mainmenu/menuparts/background_%.2i", 4);
    background = Picture(name);
    bar = Picture("images/mainmenu/loading_screen/loading_bar");
    barProgress = Picture("images/mainmenu/loading_screen/loading_bar_progress");
    barTop = Picture("images/mainmenu/loading_screen/loading_bar_top");
    barText = Picture("images/mainmenu/loading_screen/loading_bar_text");
    for (int i = 0; i < kButtonFrameCount; ++i) {
        std::snprintf(name, sizeof name,
                      "images/mainmenu/loading_screen/loading_bar_button_anim/loading_bar_button_%.4i", i + 1);
        buttonFrames[i] = Picture(name);
    }

    continueButton = new ButtonWidget(kContinueButtonId, this);
    continueButton->buttonImage = Picture("images/mainmenu/loading_screen/loading_bar_button");
    continueButton->overImage = Picture("images/mainmenu/loading_screen/loading_bar_button_over");
    continueButton->downImage = Picture("images/mainmenu/loading_screen/loading_bar_button_down");
    if (Image* face = continueButton->buttonImage)
        continueButton->SetBounds(kButtonX, kButtonY, face->GetWidth(), face->GetHeight());
    // The button stays hidden until loading is complete and either its animation has played or the
    // intro was skipped.
    continueButton->SetVisible(false);
    AddChild(continueButton);
}

CLoadScreen::~CLoadScreen() {
    RemoveChild(continueButton);
    delete continueButton;
}

void CLoadScreen::NextLogo() {
    if (logoQueue.empty()) {
        currentLogo = nullptr;
        // With the queue empty the logo phase ends, and Update moves on to opening the curtain.
        logosDone = true;
        return;
    }
    currentLogo = logoQueue.front();
    logoQueue.pop_front();
}

float CLoadScreen::Progress() const {
    // Measured against the pictures this pack really has, not a fixed count,
    // so that the bar fills exactly when the last one is in.
    return gApp ? float(gApp->Loading().Progress()) : 0.0f;
}

bool CLoadScreen::IsContinueShown() const { return continueButton->visible; }

Rect CLoadScreen::ContinueButtonRect() const {
    return Rect(continueButton->x, continueButton->y, continueButton->width, continueButton->height);
}

void CLoadScreen::Update() {
    CBaseBoard::Update();
    if (gApp && !gApp->IsActive()) return;
    // The title animation advances in every phase, even while logos or the curtain cover it.
    title->Advance();
    if (continuePressed) {
        // After Continue the curtain closes at 2.5 per update, about 102 updates from fully open,
        // and then the next board is loaded.
        curtainAlpha = std::min(curtainAlpha + kCurtainLeaveStep, 255.0f);
        // Update returns before anything else while Continue has been pressed, so the load call
        // repeats each update until the board is replaced.
        if (curtainAlpha >= 255.0f && gApp) gApp->LoadBoard(kLoadScreenExitPath, false);  // deletes this board later
        return;
    }
    if (!logosDone) {
        UpdateLogos();
        return;
    }
    // After the logos the curtain opens at 1.5 per update, 170 updates from fully closed.
    curtainAlpha = std::max(curtainAlpha - kCurtainLogoStep, 0.0f);
    if (introSkipped) {
        // A skipped intro goes straight to the button once loading is complete, with no flash and
        // no button animation.
        if (loadingComplete && !continueButton->visible) ShowContinueButton();
        return;
    }
    // The flash waits for loading to complete, and the button animation waits for the flash to
    // end.
    if (loadingComplete) UpdateFlash();
    if (flashDone) UpdateButtonFrames();
}

void CLoadScreen::UpdateLogos() {
    // A direction of -1 opens the curtain on the current logo and +1 closes it again; each logo
    // goes through open, hold, close.
    curtainAlpha = std::clamp(curtainAlpha + kCurtainLogoStep * logoDirection, 0.0f, 255.0f);
    if (logoDirection < 0 && curtainAlpha <= 0.0f) {
        logoHold += kSecondsPerUpdate;
        if (logoHold >= kLogoHoldSeconds) {
            logoHold = 0.0f;
            logoDirection = 1.0f;
        }
    } else if (logoDirection > 0 && curtainAlpha >= 255.0f) {
        // At full curtain the next logo is swapped in unseen; when none is left, NextLogo marks
        // the logos done.
        NextLogo();
        logoDirection = -1.0f;
    }
}

void CLoadScreen::UpdateFlash() {
    // The flash begins only once the curtain is fully open.
    if (curtainAlpha > 0.0f || flashDone) return;
    if (!flashRising && !flashFalling) {
        flashRising = true;
        // The completion sound plays only at the very start, while the flash alpha is still 0.
        if (flashAlpha == 0.0f && gApp) gApp->PlaySoundByName("sounds/interface/048_loading_bar_complete");
    }
    if (flashRising) {
        // Rising and falling at 7 per update, the flash takes 37 updates each way, 74 in all.
        flashAlpha = std::min(flashAlpha + kFlashStep, 255.0f);
        if (flashAlpha >= 255.0f) {
            flashRising = false;
            flashFalling = true;
        }
    } else if (flashFalling) {
        flashAlpha = std::max(flashAlpha - kFlashStep, 0.0f);
        if (flashAlpha <= 0.0f) {
            flashFalling = false;
            flashDone = true;
        }
    }
}

void CLoadScreen::UpdateButtonFrames() {
    if (continueButton->visible) return;
    // A negative frame means the animation has not started; the first call starts it at 0 and
    // hides the bar text.
    if (buttonFrame < 0.0f) {
        buttonFrame = 0.0f;
        textAlpha = 0.0f;
    }
    buttonFrame += kButtonFrameStep;
    // At 0.3 frames per update the animation runs kButtonFrameCount / 0.3 updates before the
    // button takes its place.
    if (buttonFrame >= float(kButtonFrameCount)) ShowContinueButton();
}

void CLoadScreen::ShowContinueButton() {
    // The last frame stays selected, but DrawOverlay stops drawing frames once the button is
    // visible.
    buttonFrame = float(kButtonFrameCount - 1);
    textAlpha = 0.0f;
    continueButton->SetVisible(true);
    if (gApp) gApp->PlayMusic("music/menu_theme.ogg");
}

void CLoadScreen::OnMouseDown(int /*x*/, int /*y*/, int /*button*/, int /*clicks*/) { SkipIntro(); }

void CLoadScreen::OnKeyDown(int /*key*/) { SkipIntro(); }

// A returning player has seen the logos and the title come in: both go,
// the curtain opens on the title as it stands after its entrance.
void CLoadScreen::SkipIntro() {
    // A skip does nothing once it has happened, once Continue was pressed, or once the button is
    // shown.
    if (introSkipped || continuePressed || continueButton->visible) return;
    introSkipped = true;
    // Clearing the queue first makes NextLogo mark the logos done at once.
    logoQueue.clear();
    NextLogo();
    curtainAlpha = 0.0f;
    // The title runs forward until it is opaque or its first pass ends, for at most 6000 steps.
    for (int step = 0; step < kMaxTitleSteps && title->Alpha() < 1.0f && title->IsFirstPass(); ++step) title->Advance();
}

void CLoadScreen::Draw(Graphics* g) {
    CBaseBoard::Draw(g);
    if (background) g->DrawImage(background, 0, 0);
    if (titleImage) {
        // The title's alpha is clamped to 0..1 and scaled to 0..255 for its colour.
        title->SetColour(Color(255, 255, 255, int(std::clamp(title->Alpha(), 0.0f, 1.0f) * 255.0f)));
        title->Draw(*g, titleImage);
    }
    if (bar) g->DrawImage(bar, 0, 0);
    if (!barProgress) return;
    const int x = 400 - barProgress->GetWidth() / 2;
    // Only the left part of the progress picture is drawn, its width scaled by the progress: a
    // 400-pixel picture at 0.25 shows 100 pixels.
    const Rect filled(0, 0, int(float(barProgress->GetWidth()) * Progress()), barProgress->GetHeight());
    if (filled.width > 0) g->DrawImage(barProgress, x, kProgressY, filled);
    // The flash draws the same filled part again, additively and tinted by the flash alpha, to
    // brighten it.
    if (flashAlpha > 0.0f && filled.width > 0) {
        g->PushState();
        g->SetDrawMode(DRAWMODE_ADDITIVE);
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, int(flashAlpha)));
        g->DrawImage(barProgress, x, kProgressY, filled);
        g->PopState();
    }
}

void CLoadScreen::DrawOverlay(Graphics* g) {
    CBaseBoard::DrawOverlay(g);
    const int frame = int(buttonFrame);
    // The frame index is checked against the array's size and against a null picture before it is
    // drawn.
    if (buttonFrame >= 0.0f && !continueButton->visible && frame < kButtonFrameCount && buttonFrames[frame])
        g->DrawImage(buttonFrames[frame], kButtonX, kButtonY);
    if (barTop) g->DrawImage(barTop, 0, 0);
    if (barText && textAlpha > 0.0f) {
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, int(textAlpha * 255.0f)));
        g->DrawImage(barText, 0, 0);
        g->PopState();
    }
    // The logo is stretched over the full 800 by 600 screen, over the bar and under the curtain.
    if (currentLogo && !logosDone)
        g->DrawImage(currentLogo, Rect(0, 0, 800, 600), Rect(0, 0, currentLogo->GetWidth(), currentLogo->GetHeight()));
    // The curtain is drawn last, over everything including the logos, at its current alpha.
    GetScreenFade().DrawWithAlpha(g, curtainAlpha);
}

void CLoadScreen::OnButtonEnter(int id) {
    if (id == kContinueButtonId && gApp) gApp->PlaySoundByName("sounds/interface/010_stone_button_over");
}

void CLoadScreen::OnButtonRelease(int id) {
    // Once Continue has been pressed, further releases are ignored.
    if (id != kContinueButtonId || continuePressed) return;
    continuePressed = true;
    if (gApp) gApp->PlaySoundByName("sounds/interface/011_stone_button_click");
}

void CLoadScreen::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Key("load_screen").BeginObject();
    json.Field("logos_done", logosDone);
    json.Field("intro_skipped", introSkipped);
    json.Field("loading_complete", loadingComplete);
    json.Field("progress", double(Progress()));
    json.Field("curtain_alpha", double(curtainAlpha));
    json.Field("flash_alpha", double(flashAlpha));
    json.Field("button_frame", double(buttonFrame));
    json.Field("continue_shown", IsContinueShown());
    json.Field("continue_pressed", continuePressed);
    const Rect button = ContinueButtonRect();
    json.Key("continue_button")
        .BeginArray()
        .Int(button.x)
        .Int(button.y)
        .Int(button.width)
        .Int(button.height)
        .EndArray();
    json.EndObject();
}

}  // namespace Qorlu
