// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/board_services.h"

#include "framework/widgets/widget.h"

namespace Qorlu {

FrameList BoardServices::GetFrames(const std::string& pattern, int first, int last) {
    // These bodies belong to pure virtual methods, so an implementer can only reach them by
    // calling them explicitly.
    return LoadFrameList(pattern, first, last);
}

// Deletes the widget at once.
void BoardServices::DiscardWidget(Widget* widget) { delete widget; }

const Banners& BoardServices::GetBanners() {
    // One shared empty set, kept for the life of the program.
    static const Banners none;
    return none;
}

const EffectFrames& BoardServices::Frames() {
    static const EffectFrames none;
    return none;
}

}  // namespace Qorlu
