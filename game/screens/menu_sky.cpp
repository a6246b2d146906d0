// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/menu_sky.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The sky covers the whole screen with opaque pixels: what lay there before
// cannot show through, so a composed copy stands for the drawing.
bool CoversTheScreen(Image* sky) {
    auto* picture = dynamic_cast<MemoryImage*>(sky);
    return picture && picture->width >= kWidth && picture->height >= kHeight && !picture->hasTrans &&
           !picture->bits.empty();
}

}  // namespace

MenuSky::MenuSky() = default;
MenuSky::~MenuSky() = default;

void MenuSky::Compose(Graphics& g, const std::array<Image*, 4>& layers, const std::array<Image*, 3>& clouds,
                      const std::array<int, 3>& cloudX) {
    if (layers[0]) g.DrawImage(layers[0], 0, 0);
    for (size_t i = 0; i < clouds.size(); ++i) {
        if (!clouds[i]) continue;
        g.DrawImage(clouds[i], cloudX[i], 0);
        g.DrawImage(clouds[i], cloudX[i] + clouds[i]->GetWidth(), 0);
    }
    for (size_t i = 1; i < layers.size(); ++i)
        if (layers[i]) g.DrawImage(layers[i], 0, 0);
}

void MenuSky::Draw(Graphics& g, const std::array<Image*, 4>& layers, const std::array<Image*, 3>& clouds,
                   const std::array<int, 3>& cloudX) {
    if (!CoversTheScreen(layers[0])) {
        composed.reset();
        Compose(g, layers, clouds, cloudX);
        return;
    }
    const bool samePictures = composed && layers == composedLayers && clouds == composedClouds;
    if (!samePictures || cloudX != composedCloudX) {
        if (!composed) {
            composed = std::make_unique<MemoryImage>();
            composed->Create(kWidth, kHeight);
            // Opaque throughout, as the sky is and every layer over it
            // leaves it: drawn, it is a plain copy.
            composed->SetImageMode(false, false);
        }
        // Only the strip the clouds cross, unless the pictures changed.
        int strip = kHeight;
        if (samePictures) {
            strip = 0;
            for (Image* cloud : clouds)
                if (cloud) strip = std::max(strip, cloud->GetHeight());
        }
        Graphics onComposed(composed.get());
        onComposed.SetClipRect(0, 0, kWidth, std::min(strip, kHeight));
        Compose(onComposed, layers, clouds, cloudX);
        composedLayers = layers;
        composedClouds = clouds;
        composedCloudX = cloudX;
    }
    g.DrawImage(composed.get(), 0, 0);
    // The composed copy stands for the layers: to the picture cache they
    // are drawn, and keep their pixels for the next strip.
    for (Image* picture : layers)
        if (auto* memory = dynamic_cast<MemoryImage*>(picture)) memory->drawn = true;
    for (Image* picture : clouds)
        if (auto* memory = dynamic_cast<MemoryImage*>(picture)) memory->drawn = true;
}

}  // namespace Qorlu
