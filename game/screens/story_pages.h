// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paragraphs of a story and the clock that writes them out: each takes
// its length in characters / 30 seconds; a click completes the paragraph
// being written, or turns to the next one once it stands complete; a skip
// turns at once. The invitation to click fades in while a paragraph stands
// complete.

#include <string>
#include <vector>

namespace Qorlu {

// The text ids of a story file: the root element's attributes in document
// order, whatever their names. Empty when the file cannot be read; at most
// kMaxStoryTexts.
inline constexpr size_t kMaxStoryTexts = 256;
std::vector<int> ReadStoryTextIds(const std::string& path);

class StoryPages {
public:
    static constexpr float kStep = 0.01f;     // seconds per update
    static constexpr float kHintStep = 5.0f;  // hint alpha per update
    static constexpr float kHintMax = 255.0f;

    enum class ClickResult {
        Completed,  // the paragraph now stands complete
        Turned,     // the next paragraph has begun
        Finished,   // the last paragraph was complete: the story is over
    };

    explicit StoryPages(std::vector<std::wstring> texts);

    // One update of writing.
    void Write() { writtenTime += kStep; }
    // One update of the hint: rises while the paragraph is complete.
    void UpdateHint();
    ClickResult Click();
    // Turns to the next paragraph whether or not this one is complete;
    // Finished on the last.
    ClickResult Skip();

    int Count() const { return int(texts.size()); }
    int Index() const { return index; }
    // Empty when the story has no text.
    const std::wstring& Current() const;
    float WrittenTime() const { return writtenTime; }
    float Duration() const { return duration; }
    bool IsComplete() const { return writtenTime >= duration; }
    // Between the first and the last character: the pen is moving.
    bool IsWriting() const { return writtenTime > 0.0f && writtenTime < duration; }
    float HintAlpha() const { return hintAlpha; }

private:
    void Begin(int i);

    std::vector<std::wstring> texts;
    int index = 0;
    float writtenTime = 0;
    float duration = 0;
    float hintAlpha = 0;
};

}  // namespace Qorlu
