// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/dialog_arrow.h"

#include <cmath>

#include "framework/graphics/graphics.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

// SetNamed loads frames only for these four names.
const char* const kDialogArrows[] = {"arrow_1", "arrow_3", "arrow_7", "arrow_9"};

// For example, "arrow_3" gives images/mainmenu/arrows/arrow_3/arrow_3_%.4i.
std::string FramePattern(const std::string& name) { return "images/mainmenu/arrows/" + name + "/" + name + "_%.4i"; }

}  // namespace

void DialogArrow::SetNamed(BoardServices& services, const std::string& arrow, int ax, int ay) {
    x = ax;
    y = ay;
    // The point always moves, but the same name keeps its frames and phase, so setting it again
    // does not restart the loop.
    if (arrow == name) return;
    name = arrow;
    frames.clear();
    frame = 0;
    for (const char* known : kDialogArrows)
        if (arrow == known) frames = services.GetFrames(FramePattern(arrow), 1, 20);
}

void DialogArrow::AddFrames(BoardServices& services, const std::string& arrow, int ax, int ay) {
    // The name and the point change even when the name below is refused.
    name = arrow;
    x = ax;
    y = ay;
    // Names come from level files: nothing of a name may leave the arrows' folder.
    if (arrow.empty() || arrow.find_first_of("/\\%.") != std::string::npos) return;
    const FrameList more = services.GetFrames(FramePattern(arrow), 1, 25);
    frames.insert(frames.end(), more.begin(), more.end());
}

void DialogArrow::Update(float dt) {
    if (frames.empty()) return;
    // The frame wraps around; 20 frames at 25 per second loop every 0.8 seconds.
    frame = std::fmod(frame + kFramesPerSecond * dt, float(frames.size()));
}

void DialogArrow::Draw(Graphics* g, int alpha) const {
    if (frames.empty() || alpha <= 0) return;
    Image* image = frames[size_t(frame) % frames.size()];
    if (!image) return;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImage(image, x, y);
    g->PopState();
}

}  // namespace Qorlu
