// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/story_board.h"

#include <cstdio>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/meshes/mesh_animation.h"

namespace Qorlu {

CStoryBoard::CStoryBoard(const std::string& boardPath)
    : CStoryScreen(boardPath),
      pictures{StoryPicture(1), StoryPicture(2), StoryPicture(3)},
      curtain(std::make_unique<MeshAnimation>(std::string(kCurtainPath) + ".anm")),
      curtainImage(gApp->GetCachedImage(kCurtainPath)) {
    char path[96];
    for (int i = 0; i < kWaterfallFrames; ++i) {
        // Four-digit zero-padded frame numbers, e.g. waterfall_0007 for frame 7.
        std::snprintf(path, sizeof path, "images/mainmenu/story_menuparts/waterfall/waterfall_%.4i", i);
        waterfallFrames[i] = gApp->GetCachedImage(path);
    }
    curtain->SetOffset(kCurtainX, kCurtainY);
}

CStoryBoard::~CStoryBoard() = default;

float CStoryBoard::PictureAlpha(int picture) const {
    // Picture 2 uses fades[0] and picture 3 uses fades[1]; any other number is fully opaque.
    return picture >= 2 && picture <= 3 ? fades[picture - 2].Alpha() : 1.0f;
}

void CStoryBoard::UpdatePictures() {
    const int index = Pages().Index();
    // Picture 2 fades in from page 1 and picture 3 from page 2. PictureFade only rises, so each
    // stays once shown.
    fades[0].Update(index >= 1);
    fades[1].Update(index >= 2);
    // The curtain stands still until its picture is due.
    if (index >= 2) curtain->Advance();
    waterfall.Update();
    slide.Update();
}

void CStoryBoard::DrawPictures(Graphics& g) {
    const int index = Pages().Index();
    // Once a later picture covers it completely the first one is not drawn.
    if (!fades[0].IsOpaque() && !fades[1].IsOpaque()) {
        pictures[0].Draw(g, scroll[0], 1.0f, slide.Offset());
        if (Image* frame = waterfallFrames[waterfall.Frame()]) {
            g.PushState();
            g.SetDrawMode(DRAWMODE_ADDITIVE);
            // The waterfall shifts left with the slide, like the first picture's front layer, and
            // is added on top of it.
            g.DrawImageF(frame, float(kStoryPictureX) - slide.Offset(), float(kWaterfallY));
            g.PopState();
        }
    }
    if (index >= 1) pictures[1].Draw(g, scroll[1], fades[0].Alpha());
    if (index >= 2) {
        // Picture 3 shares scroll[0] with picture 1, and picture 2 uses scroll[1].
        pictures[2].Draw(g, scroll[0], fades[1].Alpha());
        // The curtain's own alpha is scaled by picture 3's fade, so it cannot show before its
        // picture.
        curtain->SetColour(Color(255, 255, 255, int(fades[1].Alpha() * curtain->Alpha() * 255.0f)));
        curtain->Draw(g, curtainImage);
    }
}

void CStoryBoard::WritePictureState(JsonWriter& json) const {
    // Pictures 2 and 3, in that order.
    json.Key("picture_alphas").BeginArray().Number(fades[0].Alpha()).Number(fades[1].Alpha()).EndArray();
    json.Field("slide_offset", double(slide.Offset()));
    json.Field("slide_speed", double(slide.Speed()));
    json.Field("waterfall_frame", waterfall.Frame());
    json.Field("curtain_position", double(curtain->Position()));
}

}  // namespace Qorlu
