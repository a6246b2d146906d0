// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moving pictures behind the story text. Each picture is three layers
// at one place: a back layer, a middle layer that creeps to the left and
// comes round again, and a front layer. Later pictures fade in over the
// first; the start story's first picture also lets its front layer glide
// aside to uncover a waterfall.

namespace Qorlu {

class Graphics;
class Image;

inline constexpr int kStoryPictureX = 59;
inline constexpr int kStoryPictureY = 65;
inline constexpr float kStoryScrollStep = 0.00005f;  // of the layer's width per update

// phase + one update's creep, wrapped into 0..1.
float AdvanceScrollPhase(float phase);

// The image drawn from column phase × width to its right edge at (x, y),
// and its first columns after that, so that it seems to move round.
void DrawWrapScrolled(Graphics& g, Image* image, int x, int y, float phase);

class StoryPicture {
public:
    StoryPicture() = default;
    // The layers of picture `number` (1..5) from the application's cache.
    explicit StoryPicture(int number);
    StoryPicture(Image* back, Image* middle, Image* front) : layers{back, middle, front} {}

    // alpha 0..1; the front layer is moved `frontShift` pixels to the left.
    void Draw(Graphics& g, float phase, float alpha, float frontShift = 0.0f) const;

private:
    Image* layers[3] = {};
};

// A picture's opacity: rises from 0 to 1 over one second once it is due.
class PictureFade {
public:
    static constexpr float kStep = 0.01f;
    void Update(bool due);
    float Alpha() const { return alpha; }
    bool IsOpaque() const { return alpha >= 1.0f; }

private:
    float alpha = 0;
};

// The glide of the first picture's front layer: it speeds up until 160
// pixels and slows down towards 180, where it stops.
class StorySlide {
public:
    static constexpr float kEnd = 180.0f;
    static constexpr float kTurn = 160.0f;
    static constexpr float kAcceleration = 0.03f;  // per update
    static constexpr float kMinSpeed = 0.5f;       // pixels per second
    static constexpr float kMaxSpeed = 10.0f;

    void Update();
    float Offset() const { return offset; }
    float Speed() const { return speed; }

private:
    float offset = 0;
    float speed = 0;
};

// Frames of a looping frame animation at 25 frames per second.
class FrameLoop {
public:
    static constexpr float kStep = 0.25f;
    explicit FrameLoop(int frameCount) : count(frameCount) {}
    void Update();
    int Frame() const { return int(position); }

private:
    int count;
    float position = 0;
};

}  // namespace Qorlu
