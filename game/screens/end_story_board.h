// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end story, told after the last island is freed, to the win melody:
// the sunset picture, then the glowing isles fading in over it. The last
// click leads to the hall of fame.

#include <string>

#include "game/screens/story_pictures.h"
#include "game/screens/story_screen.h"

namespace Qorlu {

class CEndStoryBoard : public Qorlu::CStoryScreen {
public:
    static constexpr const char* kMelody = "sounds/interface/win_melody.ogg";

    explicit CEndStoryBoard(const std::string& path);

    // Of the picture fading in over the first.
    float SecondPictureAlpha() const { return fade.Alpha(); }

protected:
    void UpdatePictures() override;
    void DrawPictures(Graphics& g) override;
    void WritePictureState(JsonWriter& json) const override;

private:
    StoryPicture pictures[2];  // pictures 4 and 5
    PictureFade fade;
};

}  // namespace Qorlu
