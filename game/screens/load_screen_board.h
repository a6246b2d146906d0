// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CLoadScreen, under the name the game has always given it.
// The first screen: the makers' logos behind a black curtain, then the title
// with a loading bar that fills as the loading thread caches pictures, a
// flash when loading is done, and a button that leads to the main menu.

#include <deque>
#include <memory>
#include <string>

#include "game/app/base_board.h"

namespace Qorlu {

class ButtonWidget;
class Image;
class MeshAnimation;

class CLoadScreen : public Qorlu::CBaseBoard {
public:
    static constexpr int kContinueButtonId = 1;
    static constexpr int kButtonFrameCount = 30;

    explicit CLoadScreen(const std::string& path);
    ~CLoadScreen() override;

    void InitBoard() override {}
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void OnButtonRelease(int id) override;
    void OnButtonEnter(int id) override;
    // A click or a key skips the logos and the title's entrance; once
    // loading is done the button then shows at once, without its flash.
    using CBaseBoard::OnMouseDown;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnKeyDown(int key) override;
    void WriteState(JsonWriter& json) const override;

    // The continue button waits for this.
    bool OnLoadingComplete() override {
        loadingComplete = true;
        return true;
    }

    // 0..1: the share of the data pack's pictures the loading thread has
    // preloaded; full once loading is complete.
    float Progress() const;
    bool LogosDone() const { return logosDone; }
    bool IntroSkipped() const { return introSkipped; }
    bool IsContinueShown() const;
    float CurtainAlpha() const { return curtainAlpha; }
    float FlashAlpha() const { return flashAlpha; }
    // Where the continue button sits, for input scripts.
    Rect ContinueButtonRect() const;

private:
    void UpdateLogos();
    void UpdateFlash();
    void UpdateButtonFrames();
    void NextLogo();
    void SkipIntro();
    void ShowContinueButton();

    float curtainAlpha = 255.0f;
    float logoDirection = -1.0f;
    float logoHold = 0.0f;
    std::deque<Image*> logoQueue;
    Image* currentLogo = nullptr;
    bool logosDone = false;
    bool loadingComplete = false;
    float flashAlpha = 0.0f;
    bool flashRising = false;
    bool flashFalling = false;
    bool flashDone = false;
    float buttonFrame = -1.0f;
    float textAlpha = 1.0f;
    bool continuePressed = false;
    bool introSkipped = false;

    std::unique_ptr<MeshAnimation> title;
    Image* titleImage = nullptr;
    Image* background = nullptr;
    Image* bar = nullptr;
    Image* barProgress = nullptr;
    Image* barTop = nullptr;
    Image* barText = nullptr;
    Image* buttonFrames[kButtonFrameCount] = {};
    ButtonWidget* continueButton = nullptr;
};

}  // namespace Qorlu
