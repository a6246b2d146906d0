// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/ink_scope.h"

#include "framework/fonts/image_font.h"

namespace Qorlu {

namespace {
// The font descriptors leave their outline and shadow layers out under this tag.
constexpr const char* kInkTag = "Ink";
}  // namespace

InkScope::InkScope(Font* font, const Color& colour) {
    if (!font || !IsInk(colour)) return;
    auto* image = dynamic_cast<ImageFont*>(font);
    // A scope inside another leaves the tag to the outer one.
    if (image && image->AddTag(kInkTag)) bare = image;
}

std::unique_ptr<Font> InkCopy(Font* font) {
    if (!font) return nullptr;
    std::unique_ptr<Font> copy(font->Duplicate());
    if (auto* image = dynamic_cast<ImageFont*>(copy.get())) image->AddTag(kInkTag);
    return copy;
}

InkScope::~InkScope() {
    if (bare) bare->RemoveTag(kInkTag);
}

}  // namespace Qorlu
