// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame's explanation, shown once per player: a paper frame that
// fades in, pages read from a dialog file and written out like the story,
// a click to complete a page or turn it, and a fade out after the last.
// It lives on the board (not a widget): the board forwards its clicks and
// draws it above everything.

#include <string>
#include <vector>

#include "game/app/typewriter_layout.h"

namespace Qorlu {

class Graphics;
class Image;

class CHallOfFameTutorial {
public:
    static constexpr const char* kPath = "data/dialogs/dialog_in_hall_of_fame.xml";
    static constexpr const char* kFramePath = "images/hud/dialogs/dialog_frame";
    static constexpr const char* kShowSound = "sounds/interface/012_paper_show";
    static constexpr const char* kPageSound = "sounds/interface/023_spell_book_list";
    static constexpr int kDefaultTop = 216;
    static constexpr size_t kMaxPages = 64;
    static constexpr float kStep = 0.01f;
    static constexpr float kOpenStep = 2.5f;  // alpha per update
    static constexpr float kCloseStep = 4.5f;
    static constexpr float kNextStep = 4.5f;
    // A page whose writing has ended waits this long (a click cuts it short).
    static constexpr float kPageHold = 6000.0f;
    static constexpr int kNextText = 83;

    // Reads the pages ("text" of each child of the root) and "pos_y".
    explicit CHallOfFameTutorial(const std::string& path = kPath);
    ~CHallOfFameTutorial();
    CHallOfFameTutorial(const CHallOfFameTutorial&) = delete;
    CHallOfFameTutorial& operator=(const CHallOfFameTutorial&) = delete;

    // One update; true once the dialog has faded out and can be deleted.
    bool Update();
    // Completes the page being written, or turns it.
    void OnClick();
    // Fades the whole explanation out, whatever page it is on.
    void Close() { closing = true; }
    void Draw(Graphics& g);

    int PageCount() const { return int(pages.size()); }
    int PageIndex() const { return index; }
    float Clock() const { return clock; }
    float TypingTime() const;
    float Alpha() const { return alpha; }
    bool IsClosing() const { return closing; }
    bool IsTyping() const { return typingSound; }

private:
    struct Page {
        std::wstring text;
        TypewriterLayout layout;
        bool laidOut = false;
        bool turnSoundPlayed = false;
    };
    void SetTyping(bool on);
    void TurnPage();

    std::vector<Page> pages;
    int index = 0;
    float clock = -1.0f;  // a page waits a second before writing starts
    float alpha = 0;
    float nextAlpha = 0;
    bool closing = false;
    bool typingSound = false;
    int top = kDefaultTop;
    Image* frame = nullptr;
};

}  // namespace Qorlu
