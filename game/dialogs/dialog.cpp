// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/dialog.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/util/random.h"
#include "game/app/dialog_paper.h"
#include "game/app/ink_scope.h"
#include "game/app/json_writer.h"
#include "game/app/typewriter_fade.h"
#include "game/field/board_services.h"
#include "game/particles/particle_system.h"

namespace Qorlu {

namespace {

// The small frame serves ordinary dialogs and the big one serves big dialogs; DrawPage and the
// "next" line pick the frame by the same test, so the page and the line below it share one frame
// height.
constexpr const char* kFrame = "images/hud/dialogs/dialog_frame";
constexpr const char* kBigFrame = "images/hud/dialogs/dialog_frame_02";
constexpr const char* kPortrait = "images/mainmenu/story_menuparts/enchantress_01";
// The %.2i slot takes the eye frame numbers; the constructor asks for frames 1 to kEyeCount.
constexpr const char* kEyes = "images/mainmenu/story_menuparts/enchantress_eyes/enchantress_eyes_%.2i";
constexpr const char* kBottleFrame = "images/hud/dialogs/bonus_frame";
constexpr const char* kGreenBottle = "images/hud/bottles/hud_bottle_green";
constexpr const char* kHealthBottle = "images/hud/bottles/hud_bottle_health";
// Particle system created once, in UpdateBottle, when the bottle first appears.
constexpr const char* kSparkle = "boss_particles/bottle_green";
constexpr const char* kShowSound = "sounds/interface/012_paper_show";
constexpr const char* kGlassSound = "sounds/interface/050_glass";
constexpr const char* kPageSound = "sounds/interface/023_spell_book_list";

// At 9 frames a second the 4 eye frames make a blink of 4/9, about 0.44 seconds.
constexpr int kEyeCount = 4;
constexpr float kEyesPerSecond = 9.0f;
// Centre of the bottle; it bobs 3.5 pixels up and down with the sine of runningClock.
constexpr float kBottleX = 400.0f, kBottleY = 280.0f, kBottleSwing = 3.5f;
// Below this the dialog is faint enough for the portrait to go too.
constexpr float kPortraitLeavesBelow = 125.0f;

// Turns a centre into a top-left corner by halving the image size; for example, a 60-pixel-wide
// image at cx 400 starts at x 370. A null image or an alpha of 0 or less draws nothing.
void DrawCentred(Graphics* g, Image* image, float cx, float cy, int alpha) {
    if (!image || alpha <= 0) return;
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImage(image, int(cx) - image->GetWidth() / 2, int(cy) - image->GetHeight() / 2);
}

}  // namespace

// The first blink waits 2 seconds plus Rand(6.0f), instead of the 4-second base used between later
// blinks.
CDialog::CDialog(const std::string& filePath, BoardServices& services)
    : services(services), path(filePath), file(LoadDialogFile(filePath)), blinkDelay(2.0f + Rand(6.0f)) {
    for (int id : file.pageTexts) {
        Page page;
        // A negative id leaves the text empty, so typingTime is 0 and the page only waits out its
        // starting second.
        if (id >= 0) page.text = services.GetText(id);
        // Typing time follows the text length; for example, a 90-character page types for 3
        // seconds.
        page.typingTime = float(page.text.size()) / kCharactersPerSecond;
        pages.push_back(std::move(page));
    }
    if (file.arrow) SetArrow(file.arrow->name, file.arrow->x, file.arrow->y);
    // Only big dialogs load eye frames; for others the list stays empty and the portrait alpha
    // never rises above 0.
    if (file.big) eyeFrames = services.GetFrames(kEyes, 1, kEyeCount);
}

// Turns off the typing sound that services may still be playing for this dialog.
CDialog::~CDialog() { SetTypingSound(false); }

void CDialog::SetArrow(const std::string& name, int ax, int ay) { arrow.SetNamed(services, name, ax, ay); }

bool CDialog::IsTyping() const {
    const Page* page = Current();
    return page && page->clock < page->typingTime;
}

void CDialog::SetTypingSound(bool on) {
    // The services are told only when the state changes, so Update can call this every tick
    // without restarting the sound.
    if (on == typingSound) return;
    typingSound = on;
    services.SetTypingSound(on);
}

bool CDialog::Update() {
    // A dialog without pages counts as closed at once, so its keeper deletes it.
    if (pages.empty()) return true;
    // The clock, the eyes, the arrow and the sparkle keep moving while the portrait fades in and
    // while the dialog closes.
    runningClock += kTick;
    UpdateEyes();
    arrow.Update(kTick);
    if (ParticleSystem* system = sparkle.Get()) {
        // The same formula as DrawBottle, so the sparkle follows the bobbing bottle.
        system->MoveTo(kBottleX, kBottleY + kBottleSwing * std::sin(runningClock));
        system->SetAlphaMultiplier(bottleAlpha / 255.0f);
    }
    particles.Update(kTick);
    if (closing) return UpdateClosing();

    // The page's clock stands still until the portrait is whole: at 1.1 per second it takes 91
    // ticks of 0.01.
    if (file.big && portraitAlpha < 1.0f) {
        portraitAlpha = std::min(1.0f, portraitAlpha + kPortraitIn * kTick);
        return false;
    }
    // Outside closing, alpha only rises, so it is exactly 0 only on the first opening tick and the
    // sound plays once.
    if (alpha == 0) services.PlaySoundByName(kShowSound);
    alpha = std::min(255.0f, alpha + kOpenStep);
    // A hidden arrow or one without frames drops to 0 at once instead of fading out.
    arrowAlpha = arrow.HasFrames() && !arrowHidden ? std::min(255.0f, arrowAlpha + kOpenStep) : 0.0f;
    UpdateBottle();

    Page& page = *Current();
    // The "next" line fades in by 4.5 per tick once the text is whole, and fades out while it
    // types.
    nextAlpha = std::clamp(nextAlpha + (page.clock >= page.typingTime ? kNextStep : -kNextStep), 0.0f, 255.0f);
    page.clock += kTick;
    // The clock starts at -1, so no sound plays during the first second, while DrawPage also shows
    // no text.
    SetTypingSound(page.clock > 0 && page.clock < page.typingTime);
    // A click moves the clock to just this threshold, and the kTick added above makes the test
    // pass on the next Update.
    if (page.clock >= page.typingTime + kPageHold) {
        if (index + 1 < PageCount()) {
            ++index;
        } else {
            // On the last page the index stays put, so the closing fade still draws that page.
            closing = true;
            SetTypingSound(false);
        }
    }
    return false;
}

void CDialog::UpdateBottle() {
    // The bottle appears only with a marker and only from the second page on.
    if (file.marker.empty() || index < 1) return;
    // The glass sound and the sparkle are set up once for the dialog's whole life.
    if (!glassPlayed) {
        glassPlayed = true;
        services.PlaySoundByName(kGlassSound);
        if (ParticleSystem* system = CreateParticleSystem(particles, kSparkle, kBottleX, kBottleY))
            sparkle = ParticleSystemRef(particles, system);
    }
    // At 1.5 per tick the bottle reaches 255 after 170 ticks.
    bottleAlpha = std::min(255.0f, bottleAlpha + kBottleIn);
}

bool CDialog::UpdateClosing() {
    alpha = std::max(0.0f, alpha - kCloseStep);
    arrowAlpha = std::max(0.0f, arrowAlpha - kCloseStep);
    nextAlpha = std::max(0.0f, nextAlpha - kCloseStep);
    bottleAlpha = std::max(0.0f, bottleAlpha - kBottleOut);
    // The portrait starts to leave only once the page is faint: 255 minus 4.5 per tick falls below
    // 125 on the 29th tick, and then the portrait needs about 67 more ticks.
    if (file.big && alpha < kPortraitLeavesBelow) portraitAlpha = std::max(0.0f, portraitAlpha - kPortraitOut * kTick);
    // True only when every fade has reached 0; Update passes this on, and the keeper may then
    // delete the dialog.
    return alpha == 0 && arrowAlpha == 0 && nextAlpha == 0 && bottleAlpha == 0 && portraitAlpha == 0;
}

void CDialog::UpdateEyes() {
    // eyeFrame starts at 100, past the frames, so no eye frame is drawn until the first delay has
    // run out.
    eyeFrame += kEyesPerSecond * kTick;
    if (eyeFrame < kEyeCount) return;
    blinkDelay -= kTick;
    if (blinkDelay > 0) return;
    eyeFrame = 0;
    // Later blinks come every 4 seconds plus Rand(6.0f).
    blinkDelay = 4.0f + Rand(6.0f);
}

// A player who clicks does not wait for the enchantress to come or for the
// dialog to fade away: the click brings her at once or lets the dialog go.
// The page itself is never skipped: its text still needs a click to show
// whole and another to turn.
void CDialog::OnClick(int, int) {
    if (pages.empty()) return;
    if (closing) {
        // Setting every fade to 0 makes the next UpdateClosing return true.
        alpha = arrowAlpha = nextAlpha = bottleAlpha = portraitAlpha = 0;
        return;
    }
    if (!ShowsPage()) {
        portraitAlpha = 1.0f;
        return;
    }
    Page& page = *Current();
    if (page.clock < page.typingTime) {
        page.clock = page.typingTime;
        return;
    }
    // The page turns, or the dialog starts closing, on the next Update.
    page.clock = page.typingTime + kPageHold;
    // Repeated clicks before that Update play the page sound only once.
    if (!page.turnSoundPlayed) {
        page.turnSoundPlayed = true;
        services.PlaySoundByName(kPageSound);
    }
}

void CDialog::SkipToEnd() {
    if (pages.empty() || closing) return;
    // The index moves to the last page so that the closing fade shows that page.
    index = int(pages.size()) - 1;
    closing = true;
    SetTypingSound(false);
}

void CDialog::Draw(Graphics* g) {
    if (pages.empty()) return;
    g->PushState();
    // Colorizing makes the alpha in SetColor fade each image.
    g->SetColorizeImages(true);
    if (portraitAlpha > 0) {
        g->SetColor(Color(255, 255, 255, int(portraitAlpha * 255)));
        g->DrawImage(services.GetImage(kPortrait), 0, 0);
        // The size check covers an eye list shorter than kEyeCount.
        if (portraitAlpha == 1.0f && eyeFrame < float(kEyeCount) && size_t(eyeFrame) < eyeFrames.size())
            g->DrawImage(eyeFrames[size_t(eyeFrame)], 0, 0);
    }
    // Pages are non-empty here because of the early return above.
    if (alpha > 0) DrawPage(g, *Current());
    if (file.drawImage && alpha > 0) {
        g->SetColor(Color(255, 255, 255, int(alpha)));
        g->DrawImage(services.GetImage(file.drawImage->name), file.drawImage->x, file.drawImage->y);
    }
    arrow.Draw(g, int(arrowAlpha));
    if (!file.marker.empty()) DrawBottle(g);
    if (nextAlpha > 0) {
        Font* font = services.GetFont(BoardFont::Tips);
        Image* frame = services.GetImage(file.big ? kBigFrame : kFrame);
        if (font && frame) {
            const std::wstring next = services.GetText(kNextText);
            const InkScope ink(font, kInkOnPaper);
            // Centred on x 400, the same line DrawPage centres the frame on.
            const float x = 400.0f - float(font->StringWidth(next)) / 2;
            font->DrawString(g, x, NextLineBaseline(float(file.posY), float(frame->GetHeight())), next,
                             InkOnPaper(int(nextAlpha)), g->GetClipRect());
        }
    }
    g->PopState();
}

void CDialog::DrawPage(Graphics* g, Page& page) {
    Image* frame = services.GetImage(file.big ? kBigFrame : kFrame);
    // With no frame, the width is 0 and the text is placed as if the frame's left edge were at
    // 400.
    const int frameWidth = frame ? frame->GetWidth() : 0;
    const int frameHeight = frame ? frame->GetHeight() : 0;
    const int left = 400 - frameWidth / 2;
    g->SetColor(Color(255, 255, 255, int(alpha)));
    if (frame) g->DrawImage(frame, left, file.posY);

    Font* font = services.GetFont(BoardFont::Dialog);
    // A negative clock is the page's starting pause: the frame shows but no text does.
    if (!font || page.clock < 0) return;
    const float textLeft = float(left) + (file.big ? kBigPageTextMargin : kPageTextLeft);
    const float width = file.big ? float(frameWidth) - 2 * kBigPageTextMargin : kPageTextWidth;
    // The layout needs the font, so it is built on the page's first draw and then reused.
    if (!page.laidOut) {
        page.layout = TypewriterLayout(*font, page.text, width, false);
        page.laidOut = true;
    }
    const float lines = float(page.layout.Lines().size());
    const float baseline = PageFirstBaseline(float(file.posY), float(frameHeight), lines);
    // The typewriter limit decides how many characters show, from the clock's share of typingTime.
    const int limit = TypewriterLimit(page.layout.CharacterCount(), page.clock, page.typingTime);
    DrawTypewriter(*g, *font, page.layout, textLeft, baseline, kPageLineSpacing, limit, InkOnPaper(int(alpha)));
}

void CDialog::DrawBottle(Graphics* g) {
    if (bottleAlpha <= 0) return;
    const float y = kBottleY + kBottleSwing * std::sin(runningClock);
    const int shown = int(bottleAlpha);
    DrawCentred(g, services.GetImage(kBottleFrame), kBottleX, y, shown);
    // "need_draw_bottle" shows the green bottle; the only other accepted marker shows the health
    // bottle.
    DrawCentred(g, services.GetImage(file.marker == "need_draw_bottle" ? kGreenBottle : kHealthBottle), kBottleX, y,
                shown);
    // The particles are drawn last, so the sparkle lies over the bottle.
    particles.Draw(*g);
}

void CDialog::WriteState(JsonWriter& json) const {
    json.Key("dialog").BeginObject();
    json.Field("file", path);
    json.Field("page", index);
    json.Field("pages", PageCount());
    // While a big dialog waits for its portrait the clock is below typingTime, yet this still
    // reports no typing.
    json.Field("typing", ShowsPage() && IsTyping());
    json.Field("closing", closing);
    json.Field("big", file.big);
    // An unknown arrow name leaves no frames, so an empty name is written.
    json.Field("arrow", arrow.HasFrames() ? arrow.Name() : std::string());
    json.EndObject();
}

}  // namespace Qorlu
