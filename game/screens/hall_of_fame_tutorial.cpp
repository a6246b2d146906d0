// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/hall_of_fame_tutorial.h"

#include <algorithm>
#include <cstdlib>

#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/app/game_app.h"
#include "game/app/typewriter_fade.h"
#include "game/screens/text_draw.h"
#include "game/xml/xml_file.h"

namespace Qorlu {

// The frame may be null when its picture is missing; Draw then treats it as zero in size.
CHallOfFameTutorial::CHallOfFameTutorial(const std::string& path) : frame(gApp->GetCachedImage(kFramePath)) {
    std::unique_ptr<XmlNode> root = LoadXmlFile(path, XmlPresence::Required);
    // Without the file there are no pages: Update returns true on its first call and the board
    // deletes the dialog.
    if (!root) return;
    // "pos_y" is read as a base-10 number; text that is not a number gives 0.
    if (const XmlAttr* posY = root->Attr("pos_y")) top = int(std::strtol(posY->value.c_str(), nullptr, 10));
    // At most 64 pages are kept; any further children are ignored.
    for (int i = 0; i < root->ChildCount() && pages.size() < kMaxPages; ++i) {
        const XmlAttr* text = root->ChildAt(i)->Attr("text");
        Page page;
        // A child without "text" still adds a page, whose text stays empty.
        if (text) page.text = gApp->GetText(int(std::strtol(text->value.c_str(), nullptr, 10)));
        pages.push_back(std::move(page));
    }
}

// Stops the pen sound if a page was still being written when the dialog is deleted.
CHallOfFameTutorial::~CHallOfFameTutorial() { SetTyping(false); }

float CHallOfFameTutorial::TypingTime() const {
    // The writing time of the current page; 0 when there are no pages.
    return pages.empty() ? 0.0f : TypewriterDuration(pages[size_t(index)].text);
}

void CHallOfFameTutorial::SetTyping(bool on) {
    // Only changes reach the application, so each start of the pen sound is paired with one stop.
    if (on == typingSound) return;
    typingSound = on;
    if (on)
        gApp->StartPenSound();
    else
        gApp->StopPenSound();
}

void CHallOfFameTutorial::TurnPage() {
    if (index + 1 < PageCount()) {
        ++index;
        // The new page waits again from -1, which at kStep 0.01 per update is 100 updates before
        // writing starts.
        clock = -1.0f;
    } else {
        closing = true;
    }
}

bool CHallOfFameTutorial::Update() {
    if (pages.empty()) return true;
    const float typing = TypingTime();
    if (!closing) {
        // The show sound plays only while alpha is still 0, on the first update.
        if (alpha == 0.0f) gApp->PlaySoundByName(kShowSound);
        alpha = std::min(255.0f, alpha + kOpenStep);
    }
    // The "next" line fades in only once the page is fully written, and fades out while closing.
    const bool written = !closing && clock >= typing;
    nextAlpha = std::clamp(nextAlpha + (written ? kNextStep : -kNextStep), 0.0f, 255.0f);
    clock += kStep;
    // The pen sound runs only while the clock is between 0 and the writing time, and never while
    // closing.
    SetTyping(!closing && clock > 0.0f && clock < typing);
    // A page turns on its own after kPageHold more clock; at 0.01 per update that is 600000
    // updates, so in practice a click turns it.
    if (!closing && clock >= typing + kPageHold) TurnPage();
    if (!closing) return false;
    alpha = std::max(0.0f, alpha - kCloseStep);
    // The dialog is finished only when both the frame and the "next" line have faded to 0.
    return alpha <= 0.0f && nextAlpha <= 0.0f;
}

void CHallOfFameTutorial::OnClick() {
    if (closing || pages.empty()) return;
    const float typing = TypingTime();
    // A first click during writing jumps to the end of the writing; a second click moves the clock
    // to the turning point, and the next Update turns the page.
    if (clock < typing) {
        clock = typing;
        return;
    }
    clock = typing + kPageHold;
    Page& page = pages[size_t(index)];
    // The turn sound plays at most once per page, however often it is clicked.
    if (!page.turnSoundPlayed) {
        gApp->PlaySoundByName(kPageSound);
        page.turnSoundPlayed = true;
    }
}

void CHallOfFameTutorial::Draw(Graphics& g) {
    if (alpha <= 0.0f || pages.empty()) return;
    const int shown = int(alpha);
    const int frameWidth = frame ? frame->GetWidth() : 0;
    const int frameHeight = frame ? frame->GetHeight() : 0;
    // The frame is centred on x 400; without a frame, left is 400.
    const int left = 400 - frameWidth / 2;
    if (frame) {
        g.PushState();
        g.SetColorizeImages(true);
        g.SetColor(Color(255, 255, 255, shown));
        g.DrawImage(frame, left, top);
        g.PopState();
    }

    Page& page = pages[size_t(index)];
    Font& font = *gApp->GetFont(kFontDialogs);
    // Each page is laid out once, on its first draw, with the dialog font and the page text width.
    if (!page.laidOut) {
        page.layout = TypewriterLayout(font, page.text, kPageTextWidth, false);
        page.laidOut = true;
    }
    // During the wait before writing starts, while the clock is below 0, no text is drawn.
    if (clock >= 0.0f) {
        const float lines = float(page.layout.Lines().size());
        const float baseline = PageFirstBaseline(float(top), float(frameHeight), lines);
        // How many characters show follows from the clock measured against the page's writing
        // time.
        const int limit = TypewriterLimit(page.layout.CharacterCount(), clock, TypingTime());
        DrawTypewriter(g, font, page.layout, float(left) + kPageTextLeft, baseline, kPageLineSpacing, limit,
                       InkOnPaper(shown), 0);
    }
    if (nextAlpha > 0.0f)
        DrawTextCentred(g, gApp->GetFont(kFontTips), gApp->GetText(kNextText), 400.0f,
                        NextLineBaseline(float(top), float(frameHeight)), InkOnPaper(int(nextAlpha)));
}

}  // namespace Qorlu
