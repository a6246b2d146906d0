// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/small_dialog.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/app/json_writer.h"
#include "game/app/paper_note.h"
#include "game/dialogs/dialog_host.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

constexpr const char* kFrame = "images/hud/dialogs/help_frame";
constexpr const char* kShowSound = "sounds/interface/012_paper_show";

}  // namespace

// The text is looked up once, when the tip is built.
CSmallDialog::CSmallDialog(int id, DialogHost& host) : host(host), textId(id), text(host.Services().GetText(id)) {
    host.Services().PlaySoundByName(kShowSound);
    // The brick tip brings its own arrow. ShowSmallDialog only moves its frame.
    if (IsBrickTip()) SetArrow("arrow_9", 305, 105);
}

void CSmallDialog::SetArrow(const std::string& name, int ax, int ay) { arrow.AddFrames(host.Services(), name, ax, ay); }

// Returns true only once a closing tip has faded out completely; until then the tip stays open.
bool CSmallDialog::Update() {
    arrow.Update(kTick);
    if (!closing) {
        alpha = std::min(255.0f, alpha + kOpenStep);
        arrowAlpha = std::min(255.0f, arrowAlpha + kOpenStep);
        // While open, the brick highlight swings between kHighlightLow (110) and 255, reversing
        // direction each time it passes a bound.
        highlight += pulse * kOpenStep;
        if (highlight >= 255.0f || highlight <= kHighlightLow) {
            highlight = std::clamp(highlight, kHighlightLow, 255.0f);
            pulse = -pulse;
        }
        return false;
    }
    // While the brick tip fades, each update also runs a play tick whenever a brick is within 10
    // of (360, 115). That plays out the turn ClickBrick started.
    if (IsBrickTip() && host.IsBrickNear(kBrickX, kBrickY, kBrickTurnReach)) host.RunPlayTick();
    arrowAlpha = std::max(0.0f, arrowAlpha - kCloseStep);
    highlight = std::max(0.0f, highlight - kCloseStep);
    // The arrow and the highlight fade first. The frame and text start fading only once the arrow
    // is fully gone.
    if (arrowAlpha == 0) alpha = std::max(0.0f, alpha - kCloseStep);
    return alpha == 0;
}

void CSmallDialog::OnClick(int cx, int cy) {
    // Clicks are ignored until the tip is fully opaque, and again once closing has begun.
    if (closing || alpha < 255.0f) return;
    if (IsBrickTip()) {
        // Only clicks within 23 of (360, 115) count: (380, 115) is 20 away and turns the brick,
        // (384, 115) is 24 away and is ignored.
        if (std::hypot(float(cx) - kBrickX, float(cy) - kBrickY) > kBrickReach) return;
        host.ClickBrick(kBrickX, kBrickY);
    }
    closing = true;
}

void CSmallDialog::Draw(Graphics* g) {
    if (alpha <= 0) return;
    BoardServices& services = host.Services();
    const int shown = int(alpha);
    // The highlighted brick is drawn first, so the frame lies over it.
    if (IsBrickTip() && highlight > 0) host.DrawBrickHighlighted(g, kBrickX, kBrickY, int(highlight));
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, shown));
    Image* frame = services.GetImage(kFrame);
    if (frame) g->DrawImage(frame, int(x), int(y));
    arrow.Draw(g, int(arrowAlpha));
    // Without the frame image, only the arrow is drawn, with no text.
    if (frame)
        DrawNote(*g, services.GetFont(BoardFont::Dialog), text,
                 Rect(int(x), int(y), frame->GetWidth(), frame->GetHeight()), shown);
    g->PopState();
}

void CSmallDialog::WriteState(JsonWriter& json) const {
    json.Key("dialog").BeginObject();
    json.Field("tip", textId);
    // A tip has no pages, so these fields are fixed.
    json.Field("page", -1);
    json.Field("pages", 0);
    json.Field("typing", false);
    json.Field("closing", closing);
    json.Field("shown", !closing && alpha >= 255.0f);
    json.Field("arrow", arrow.HasFrames() ? arrow.Name() : std::string());
    json.Field("x", double(x));
    json.Field("y", double(y));
    const Image* frame = host.Services().GetImage(kFrame);
    json.Field("width", frame ? frame->GetWidth() : 0);
    json.Field("height", frame ? frame->GetHeight() : 0);
    json.EndObject();
}

}  // namespace Qorlu
