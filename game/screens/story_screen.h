// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start and end stories share: the paragraphs written out with the
// pen under the moving pictures, the dialog frame, the invitation to click,
// Escape to skip to the next paragraph, and the fade to the next screen
// after the last paragraph. The two stories differ in their pictures only.

#include <string>

#include "game/app/base_board.h"
#include "game/app/typewriter_layout.h"
#include "game/screens/story_pages.h"

namespace Qorlu {

class Image;

class CStoryScreen : public Qorlu::CBaseBoard {
public:
    // The text stands in the dark well under the picture (x 50 to 750, y 394
    // to 582), a margin in from its sides and centred in its height above
    // the hint's line, however many lines it takes.
    static constexpr float kTextX = 80.0f;
    static constexpr float kTextWidth = 640.0f;
    static constexpr float kTextMiddle = 477.0f;
    static constexpr float kLineSpacing = 20.0f;
    // The first baseline of a text of `lines` lines.
    static constexpr float FirstBaseline(int lines) {
        return kTextMiddle - float(lines > 0 ? lines - 1 : 0) * kLineSpacing / 2 + 5;
    }
    static constexpr int kHintText = 83;
    static constexpr float kHintX = 400.0f;
    static constexpr float kHintY = 580.0f;
    static constexpr const char* kPageSound = "sounds/interface/023_spell_book_list";
    static constexpr const char* kFramePath = "images/mainmenu/story_menuparts/story_dialog";

    // Reads the story's text ids from the file at `path`.
    explicit CStoryScreen(const std::string& path);
    ~CStoryScreen() override;

    void InitBoard() override {}
    void Update() override;
    void Draw(Graphics* g) override;
    using Widget::OnMouseDown;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnKeyDown(int key) override;
    void WriteState(JsonWriter& json) const override;

    const StoryPages& Pages() const { return pages; }
    bool IsPenRunning() const { return penRunning; }
    // The layout of the paragraph on show (made when it is first drawn).
    const TypewriterLayout& Layout();
    float ScrollPhase(int i) const { return scroll[i]; }

protected:
    // One update of the pictures; runs while the application is active.
    virtual void UpdatePictures() = 0;
    virtual void DrawPictures(Graphics& g) = 0;
    virtual void WritePictureState(JsonWriter& json) const = 0;

    float scroll[2] = {};

private:
    void UpdatePen();
    void Follow(StoryPages::ClickResult result);
    void DrawText(Graphics& g);

    StoryPages pages;
    TypewriterLayout layout;
    int layoutIndex = -1;
    bool penRunning = false;
    Image* frame = nullptr;
};

}  // namespace Qorlu
