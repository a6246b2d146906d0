// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's backdrop: the sky, three cloud bands drifting left and
// coming round again, and the hills over them. It is drawn every frame the
// menu shows, but changes only where the clouds cross and only when one of
// them moves by a whole pixel, so it is composed into a picture of its own
// and only the cloud strip is composed again, when it changes. The picture
// is the very one drawing the layers in turn would leave, since the sky
// covers the screen with opaque pixels before anything is laid over it.

#include <array>
#include <memory>

namespace Qorlu {

class Graphics;
class Image;
class MemoryImage;

class MenuSky {
public:
    MenuSky();
    ~MenuSky();

    // layers[0] the sky, layers[1..3] the hills; clouds[i] shown with its
    // left edge at cloudX[i] and again one width to the right. Any may be
    // missing.
    void Draw(Graphics& g, const std::array<Image*, 4>& layers, const std::array<Image*, 3>& clouds,
              const std::array<int, 3>& cloudX);

private:
    // Draws the layers in turn, within g's clip.
    static void Compose(Graphics& g, const std::array<Image*, 4>& layers, const std::array<Image*, 3>& clouds,
                        const std::array<int, 3>& cloudX);

    std::unique_ptr<MemoryImage> composed;
    std::array<Image*, 4> composedLayers{};
    std::array<Image*, 3> composedClouds{};
    std::array<int, 3> composedCloudX{};
};

}  // namespace Qorlu
