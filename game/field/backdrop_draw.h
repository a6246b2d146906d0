// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level's backdrop with the still field frame on it, composed once and
// then copied whole each frame. The frame's parts are screen-sized
// pictures, mostly clear, whose edges would otherwise be blended anew every
// frame; the composite holds exactly the pixels that drawing the backdrop
// and then the parts leaves.

#include <string>
#include <vector>

#include "framework/graphics/memory_image.h"
#include "game/field/field_frame.h"

namespace Qorlu {

class BoardServices;
class Graphics;
class Image;

class BackdropComposite {
public:
    // Draws backdrop at (0, 0), then each part's rectangle where it lies,
    // and returns true; or draws nothing and returns false where the
    // composite cannot stand in for them: a backdrop that is not opaque,
    // parts reaching beyond it, colourised, additive or scaled drawing, or
    // pictures not loaded from a file (nothing tells when they change).
    bool Draw(Graphics* g, BoardServices& services, Image* backdrop, const std::vector<FramePart>& parts);

private:
    // What the composite was made of. A picture with the same file path
    // and change count at the same address is the same picture.
    struct Source {
        Image* image = nullptr;
        std::string path;
        int changes = 0;
        Rect rect;
        bool operator==(const Source&) const = default;
    };
    bool Current(const std::vector<Source>& sources) const { return made && sources == madeOf; }

    std::vector<Source> madeOf;
    MemoryImage composite;
    bool made = false;
};

}  // namespace Qorlu
