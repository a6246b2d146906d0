// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The black fade every screen change goes through. Each new board fades in
// from black; a board that wants to leave starts the fade-out and changes
// screen once the fade is idle again.

#include <memory>

namespace Qorlu {

class Graphics;

class ScreenFade {
public:
    enum State { Idle = 0, FadingIn = 1, FadingOut = 2 };

    static constexpr float kFadeInStep = 2.0f;
    static constexpr float kFadeOutStep = 4.0f;

    // Black at once, then clearing.
    void StartFadeIn();
    void StartFadeOut();
    // One logical update; call only while the application is active.
    void Update();
    void Draw(Graphics* g);
    // The same black cover at an alpha of the caller's choosing (0..255).
    void DrawWithAlpha(Graphics* g, float alpha);

    bool IsIdle() const { return state == Idle; }
    State GetState() const { return state; }
    float GetAlpha() const { return alpha; }

private:
    float alpha = 0.0f;
    State state = Idle;
};

// The one fade of the process, created on first use.
ScreenFade& GetScreenFade();
void DestroyScreenFade();

}  // namespace Qorlu
