// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start story, told before the map to a player who has not passed the
// first level: over the waterfall, then the village, then the enchantress
// behind her moving curtain. The last click leads to the map.

#include <memory>
#include <string>

#include "game/screens/story_pictures.h"
#include "game/screens/story_screen.h"

namespace Qorlu {

class MeshAnimation;

class CStoryBoard : public Qorlu::CStoryScreen {
public:
    static constexpr int kWaterfallFrames = 21;
    static constexpr int kWaterfallY = 181;
    static constexpr float kCurtainX = 381.0f;
    static constexpr float kCurtainY = 287.0f;
    static constexpr const char* kCurtainPath = "images/mainmenu/story_menuparts/stoty_pic_03_curtain";

    explicit CStoryBoard(const std::string& path);
    ~CStoryBoard() override;

    float PictureAlpha(int picture) const;  // pictures 2 and 3; 1 for the first
    const StorySlide& Slide() const { return slide; }
    int WaterfallFrame() const { return waterfall.Frame(); }
    const MeshAnimation& Curtain() const { return *curtain; }

protected:
    void UpdatePictures() override;
    void DrawPictures(Graphics& g) override;
    void WritePictureState(JsonWriter& json) const override;

private:
    StoryPicture pictures[3];
    PictureFade fades[2];  // pictures 2 and 3
    StorySlide slide;
    FrameLoop waterfall{kWaterfallFrames};
    Image* waterfallFrames[kWaterfallFrames] = {};
    std::unique_ptr<MeshAnimation> curtain;
    Image* curtainImage = nullptr;
};

}  // namespace Qorlu
