// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/story_pages.h"

#include <algorithm>
#include <cstdlib>

#include "game/app/typewriter_fade.h"
#include "game/xml/xml_file.h"

namespace Qorlu {

std::vector<int> ReadStoryTextIds(const std::string& path) {
    std::vector<int> ids;
    std::unique_ptr<XmlNode> root = LoadXmlFile(path, XmlPresence::Required);
    if (!root) return ids;
    // Reading stops at 256 ids. An attribute that is not a number becomes 0.
    for (int i = 0; i < root->AttrCount() && ids.size() < kMaxStoryTexts; ++i)
        ids.push_back(int(std::strtol(root->AttrAt(i)->value.c_str(), nullptr, 10)));
    return ids;
}

// Begin(0) also sets the first duration, from an empty text when there are none.
StoryPages::StoryPages(std::vector<std::wstring> storyTexts) : texts(std::move(storyTexts)) { Begin(0); }

const std::wstring& StoryPages::Current() const {
    static const std::wstring kNone;
    // Past the end, a shared empty string is returned rather than indexing out of range.
    return index < Count() ? texts[size_t(index)] : kNone;
}

void StoryPages::Begin(int i) {
    index = i;
    writtenTime = 0;
    duration = TypewriterDuration(Current());
}

void StoryPages::UpdateHint() {
    // At 5 per update the hint takes 51 updates to reach full. It sinks again as soon as a new
    // paragraph begins writing.
    hintAlpha = std::clamp(hintAlpha + (IsComplete() ? kHintStep : -kHintStep), 0.0f, kHintMax);
}

StoryPages::ClickResult StoryPages::Click() {
    if (!IsComplete()) {
        // Jumping the clock to the duration makes IsComplete true and shows every character.
        writtenTime = duration;
        return ClickResult::Completed;
    }
    return Skip();
}

StoryPages::ClickResult StoryPages::Skip() {
    if (index + 1 < Count()) {
        Begin(index + 1);
        return ClickResult::Turned;
    }
    // The index stays on the last paragraph, so later calls keep returning Finished.
    return ClickResult::Finished;
}

}  // namespace Qorlu
