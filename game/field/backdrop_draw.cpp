// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/backdrop_draw.h"

#include "framework/graphics/graphics.h"
#include "game/field/board_services.h"

namespace Qorlu {

// Builds, or reuses, one opaque picture of the backdrop with the frame parts drawn over it, then
// copies it to g in a single draw. Each call lists the sources it would use; when that list
// matches the one the composite was made from, the stored composite is drawn as is, otherwise it
// is redrawn first.
bool BackdropComposite::Draw(Graphics* g, BoardServices& services, Image* backdrop,
                             const std::vector<FramePart>& parts) {
    auto* base = dynamic_cast<MemoryImage*>(backdrop);
    if (!base || base->hasTrans || base->filePath.empty() || g->IsScaled() || g->GetColorizeImages() ||
        g->GetDrawMode() != DRAWMODE_NORMAL)
        return false;
    const Rect bounds(0, 0, base->width, base->height);
    std::vector<Source> sources{{base, base->filePath, base->bitsChangedCount, bounds}};
    for (const FramePart& part : parts) {
        Image* found = services.GetImage(part.image);
        if (!found) continue;  // draws nothing either way
        auto* picture = dynamic_cast<MemoryImage*>(found);
        // A part that is not a file-loaded memory image, or that lies partly outside the backdrop,
        // ends the call with false before the composite is touched.
        if (!picture || picture->filePath.empty() || part.rect.Intersection(bounds) != part.rect) return false;
        sources.push_back({picture, picture->filePath, picture->bitsChangedCount, part.rect});
    }
    if (!Current(sources)) {
        made = false;
        composite.Create(base->width, base->height);
        Graphics cg(&composite);
        cg.DrawImage(base, 0, 0);
        // Starts at 1 because sources[0] is the backdrop itself, already drawn at (0, 0).
        for (size_t i = 1; i < sources.size(); ++i) {
            const Rect& r = sources[i].rect;
            cg.DrawImage(sources[i].image, r.x, r.y, r);
        }
        // Opaque throughout, as the backdrop is, so that it is copied
        // rather than blended.
        composite.CommitBits();
        madeOf = std::move(sources);
        made = true;
    }
    g->DrawImage(&composite, 0, 0);
    return true;
}

}  // namespace Qorlu
