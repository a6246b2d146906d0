// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/story_screen.h"

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/app/typewriter_fade.h"
#include "game/screens/story_pictures.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {

std::vector<std::wstring> StoryTexts(const std::string& path) {
    std::vector<std::wstring> texts;
    // Texts keep the file's order, one per id.
    for (int id : ReadStoryTextIds(path)) texts.push_back(gApp->GetText(id));
    return texts;
}

}  // namespace

CStoryScreen::CStoryScreen(const std::string& boardPath)
    : CBaseBoard(boardPath), pages(StoryTexts(boardPath)), frame(gApp->GetCachedImage(kFramePath)) {}

CStoryScreen::~CStoryScreen() {
    // Stopping the pen here keeps its loop from outliving the board.
    if (penRunning) gApp->StopPenSound();
}

// Escape is the way on for a reader who has seen enough: the next
// paragraph, or out of the story after the last.
void CStoryScreen::OnKeyDown(int key) {
    if (key == KEYCODE_ESCAPE && command.empty()) Follow(pages.Skip());
}

void CStoryScreen::OnMouseDown(int /*x*/, int /*y*/, int /*button*/, int /*clicks*/) {
    // Once a command is set, clicks are ignored, so Finished cannot repeat.
    if (command.empty()) Follow(pages.Click());
}

void CStoryScreen::Follow(StoryPages::ClickResult result) {
    switch (result) {
        // Completing a paragraph turns no page, so it has no sound.
        case StoryPages::ClickResult::Completed: break;
        case StoryPages::ClickResult::Turned: gApp->PlaySoundByName(kPageSound); break;
        case StoryPages::ClickResult::Finished:
            gApp->PlaySoundByName(kPageSound);
            SetCommand(Command::ToGame);
            // Update sees the ToGame command and follows it on the next update, while the fade-out
            // runs.
            GetScreenFade().StartFadeOut();
            break;
    }
}

void CStoryScreen::Update() {
    CBaseBoard::Update();
    // While the application is inactive, pen, text, hint and pictures all freeze.
    if (!gApp->IsActive()) return;
    UpdatePen();
    // Writing stops once the way out begins, while the hint and pictures keep moving.
    if (command.empty()) pages.Write();
    pages.UpdateHint();
    for (float& phase : scroll) phase = AdvanceScrollPhase(phase);
    UpdatePictures();
    // Loading replaces this board; nothing of it may be touched after.
    if (HasCommand(Command::ToGame)) FollowCommand();
}

// The pen scratches only while the paragraph is actually being written: the
// way out holds the writing.
void CStoryScreen::UpdatePen() {
    const bool writing = pages.IsWriting() && command.empty();
    // The sound calls happen only on a change of state, not on every update.
    if (writing == penRunning) return;
    penRunning = writing;
    if (writing)
        gApp->StartPenSound();
    else
        gApp->StopPenSound();
}

const TypewriterLayout& CStoryScreen::Layout() {
    // A new paragraph index rebuilds the layout; the initial -1 forces the first build.
    if (layoutIndex != pages.Index()) {
        layout = TypewriterLayout(*gApp->GetFont(kFontDialogs), pages.Current(), kTextWidth, true);
        layoutIndex = pages.Index();
    }
    return layout;
}

void CStoryScreen::DrawText(Graphics& g) {
    Font& font = *gApp->GetFont(kFontDialogs);
    const TypewriterLayout& lines = Layout();
    // The clock decides how many characters of the layout are shown so far.
    const int limit = TypewriterLimit(lines.CharacterCount(), pages.WrittenTime(), pages.Duration());
    // Centring example: 3 lines give a first baseline of 477 - 20 + 5 = 462.
    DrawTypewriter(g, font, lines, kTextX, FirstBaseline(int(lines.Lines().size())), kLineSpacing, limit, Color::White);
    if (pages.HintAlpha() > 0.0f)
        DrawTextCentred(g, gApp->GetFont(kFontTips), gApp->GetText(kHintText), kHintX, kHintY,
                        Color(255, 255, 255, int(pages.HintAlpha())));
}

void CStoryScreen::Draw(Graphics* g) {
    // The order matters: the pictures go under the dialog frame, and the text and hint go over it.
    CBaseBoard::Draw(g);
    DrawPictures(*g);
    if (frame) g->DrawImage(frame, 0, 0);
    DrawText(*g);
}

void CStoryScreen::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Field("text_index", pages.Index());
    json.Field("text_count", pages.Count());
    json.Field("written_time", double(pages.WrittenTime()));
    json.Field("duration", double(pages.Duration()));
    json.Field("hint_alpha", double(pages.HintAlpha()));
    json.Field("pen_running", penRunning);
    json.Key("scroll_phases").BeginArray().Number(scroll[0]).Number(scroll[1]).EndArray();
    // The subclass appends its own picture fields after the shared ones.
    WritePictureState(json);
}

}  // namespace Qorlu
