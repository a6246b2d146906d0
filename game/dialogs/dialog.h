// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paged story dialog of a dialog file: each page's text is typed out at
// 30 characters a second; a click completes the page being typed, the next
// click turns it, and after the last page the dialog fades out. A big
// dialog first fades in the enchantress's portrait (her eyes blink) and
// shows no page until she is there. A bottle marker adds a floating bottle
// with its sparkle from the second page on.

#include <memory>
#include <string>
#include <vector>

#include "game/app/typewriter_layout.h"
#include "game/dialogs/base_dialog.h"
#include "game/dialogs/dialog_arrow.h"
#include "game/dialogs/dialog_file.h"
#include "game/particles/frame_list.h"
#include "game/particles/particle_manager.h"

namespace Qorlu {

class BoardServices;
class Image;

class CDialog : public CBaseDialog {
public:
    static constexpr float kCharactersPerSecond = 30.0f;
    // A page whose typing has ended turns by itself only after this long.
    static constexpr float kPageHold = 6000.0f;
    static constexpr float kPortraitIn = 1.1f;   // per second
    static constexpr float kPortraitOut = 1.5f;  // per second
    static constexpr float kNextStep = 4.5f;
    static constexpr float kBottleIn = 1.5f;
    static constexpr float kBottleOut = 5.0f;
    static constexpr int kNextText = 83;

    CDialog(const std::string& path, BoardServices& services);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    void Draw(Graphics* g) override;
    bool Update() override;
    void OnClick(int x, int y) override;
    int PageIndex() const override { return index; }
    void WriteState(JsonWriter& json) const override;

    void SetArrow(const std::string& name, int x, int y);
    // Pages read before: the dialog closes now, its other pages unshown.
    void SkipToEnd();
    // The tutorial shows the arrow on some pages only.
    void SetArrowHidden(bool on) { arrowHidden = on; }

    const std::string& Path() const { return path; }
    // The top of the page frame.
    int Top() const { return file.posY; }
    int PageCount() const { return int(pages.size()); }
    bool IsTyping() const;
    // Whether a page shows: a big dialog waits for the portrait.
    bool ShowsPage() const { return !file.big || portraitAlpha >= 1.0f; }
    float PortraitAlpha() const { return portraitAlpha; }
    float NextAlpha() const { return nextAlpha; }
    float BottleAlpha() const { return bottleAlpha; }
    const DialogArrow& Arrow() const { return arrow; }

private:
    struct Page {
        std::wstring text;
        float clock = -1.0f;  // a second's pause before typing starts
        float typingTime = 0;
        TypewriterLayout layout;
        bool laidOut = false;
        bool turnSoundPlayed = false;
    };

    Page* Current() { return pages.empty() ? nullptr : &pages[size_t(index)]; }
    const Page* Current() const { return pages.empty() ? nullptr : &pages[size_t(index)]; }
    void SetTypingSound(bool on);
    void UpdateEyes();
    void UpdateBottle();
    bool UpdateClosing();
    void DrawPage(Graphics* g, Page& page);
    void DrawBottle(Graphics* g);

    BoardServices& services;
    std::string path;
    DialogFile file;
    std::vector<Page> pages;
    int index = 0;
    DialogArrow arrow;
    bool arrowHidden = false;
    float nextAlpha = 0;
    float bottleAlpha = 0;
    bool glassPlayed = false;
    float portraitAlpha = 0;
    FrameList eyeFrames;
    float eyeFrame = 100.0f;
    float blinkDelay = 0;
    float runningClock = 0;
    bool typingSound = false;
    // The bottle's sparkle belongs to the dialog, so it is drawn above the
    // dimmed board with the bottle.
    ParticleManager particles;
    ParticleSystemRef sparkle;
};

}  // namespace Qorlu
