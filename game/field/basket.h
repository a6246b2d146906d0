// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One basket of the row: how many balls it needs and holds, and its
// collect, bubble and completion animations.

#include <string>

#include "game/particles/frame_list.h"

namespace Qorlu {

class BoardServices;
class Graphics;
class Image;

class Basket {
public:
    static constexpr int kCollectFrames = 20;
    static constexpr int kBubbleFrames = 30;
    static constexpr int kCompleteFrames = 50;
    // The liquid sits this far below the top of the basket picture.
    static constexpr int kLiquidTop = 23;

    Basket(const std::string& colour, int needed, BoardServices& services);

    // The collect animation restarts unless it is already playing.
    void OnBallIn();
    // Every board update, whatever the state.
    void Animate();
    // Every play update with the board's count of this colour.
    void Update(float gameSpeed, int collected);
    // stillLook: the change-basket spell shows the baskets at rest.
    void Draw(Graphics* g, int x, int y, bool stillLook) const;
    // Width of the basket picture (80 without one).
    int Width() const;

    const std::string& Colour() const { return colour; }
    int Needed() const { return needed; }
    int Collected() const { return collected; }
    bool IsFull() const { return full; }
    float Fill() const { return fill; }
    bool IsCollecting() const { return collecting; }
    float CollectFrame() const { return collectFrame; }
    // The liquid's visible share, 0..1.
    float Ratio() const;

private:
    static Image* FrameAt(const FrameList& list, float frame);

    std::string colour;
    int needed;
    int collected = 0;
    float collectFrame = 0;
    bool collecting = false;
    float bubblePhase;
    float completeFrame = 0;
    bool full = false;
    float fill = 0;
    BoardServices& services;
    Image* overImage;
    Image* levelOverImage;
    Image* glassOverImage;
    FrameList collectList, glassList, levelList, bubbles, complete;
};

}  // namespace Qorlu
