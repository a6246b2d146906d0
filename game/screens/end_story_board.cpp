// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/end_story_board.h"

#include "game/app/game_app.h"
#include "game/app/json_writer.h"

namespace Qorlu {

// The win melody starts as soon as the board is built, before any picture is updated or drawn.
CEndStoryBoard::CEndStoryBoard(const std::string& boardPath)
    : CStoryScreen(boardPath), pictures{StoryPicture(4), StoryPicture(5)} {
    gApp->PlayMusic(kMelody);
}

// The fade's target turns true from the second page on (index 1); on the first page it is false.
void CEndStoryBoard::UpdatePictures() { fade.Update(Pages().Index() >= 1); }

void CEndStoryBoard::DrawPictures(Graphics& g) {
    // Once the fade is fully opaque the second picture covers the first, so the first is no longer
    // drawn.
    if (!fade.IsOpaque()) pictures[0].Draw(g, scroll[0], 1.0f);
    if (Pages().Index() >= 1) pictures[1].Draw(g, scroll[1], fade.Alpha());
}

void CEndStoryBoard::WritePictureState(JsonWriter& json) const {
    json.Key("picture_alphas").BeginArray().Number(fade.Alpha()).EndArray();
}

}  // namespace Qorlu
