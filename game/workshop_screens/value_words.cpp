// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/value_words.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "framework/util/codepage.h"
#include "framework/util/number_parse.h"
#include "game/app/game_app.h"
#include "game/levels/level_writer.h"
#include "game/workshop_screens/design_values.h"
#include "game/workshop_screens/settings_pages.h"

namespace Qorlu {
namespace {

constexpr int kEmptySlotText = 62;
constexpr int kYesText = 1612;
constexpr int kNoText = 1613;

// The spells by the names their book pages give them.
int SpellText(const std::string& spell) {
    static const std::map<std::string, int> texts = {
        {"empty", kEmptySlotText}, {"slowmo", 500},      {"slowmoboss", 501},    {"change_basket", 502},
        {"revert_time", 503},      {"collect_red", 504}, {"collect_green", 505}, {"collect_blue", 506},
        {"collect_yellow", 507},   {"collect_all", 508}, {"freeze", 509},        {"key", 510},
        {"hammer", 511},
    };
    const auto it = texts.find(spell);
    return it == texts.end() ? 0 : it->second;
}

int BoardSizeText(const std::string& size) {
    if (size == "small") return 1620;
    return size == "medium" ? 1621 : 1622;
}

bool IsSpellChoice(std::string_view key) { return key == "spell_name_after_key" || key.substr(0, 11) == "BonusSlots."; }

// "3 / 8": the place of a backdrop or a track among all of them.
std::wstring PlaceAmong(const LevelValueRange& range, const std::string& value) {
    const auto at = std::find(range.choices.begin(), range.choices.end(), value);
    if (at == range.choices.end()) return Utf8ToWide(value);
    return std::to_wstring(at - range.choices.begin() + 1) + L" / " + std::to_wstring(range.choices.size());
}

std::wstring Bound(double value) { return Utf8ToWide(FormatLevelNumber(static_cast<float>(value))); }

std::wstring Lowered(std::wstring text) {
    for (wchar_t& ch : text) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return text;
}

std::wstring Trimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

// Without its text (no data pack) the word is still there, in English.
std::wstring OffWord() {
    const std::wstring word = gApp->GetText(kOffText);
    return word.empty() ? L"off" : word;
}

std::wstring ShownValue(std::string_view key, const LevelValueRange& range, const std::optional<std::string>& value) {
    // A text left out is an empty one, and the second music stops; any other
    // value left out keeps what was there (the music playing, a monster's
    // own value).
    if (!value) return range.kind == LevelValueKind::Text ? L"" : key == "music2" ? OffWord() : L"\u2013";
    if (key == "board_size") return gApp->GetText(BoardSizeText(*value));
    if (IsSpellChoice(key) && SpellText(*value)) return gApp->GetText(SpellText(*value));
    if (key == "background" || key == "music" || key == "music2") return PlaceAmong(range, *value);
    if (key == "boss_level" || key == "lagoon") return gApp->GetText(ParseInt(*value) ? kYesText : kNoText);
    if (range.hasOff && LevelValueWithin(range, *value) && ParseDouble(*value) == range.offValue) return OffWord();
    return Utf8ToWide(*value);
}

std::wstring RangeWords(std::string_view key, const LevelValueRange& range) {
    switch (range.kind) {
        case LevelValueKind::Choice:
        case LevelValueKind::Text:
            // Choices go round by their steppers; the texts are the file's
            // own, written in its terms.
            if (key == "start_tip") return L"text x y arrow";
            return Utf8ToWide(DescribeRange(range));
        case LevelValueKind::Whole:
        case LevelValueKind::Number: break;
    }
    std::wstring words = Bound(range.low) + L" \u2013 " + Bound(range.high);
    if (range.hasOff) words = OffWord() + L", " + words;
    return words;
}

std::wstring RefusalMessage(const std::wstring& caption, std::string_view key, const LevelValueRange& range) {
    // Without its text (no data pack) the range is still said, in English.
    // The pattern comes from the text file, so it is never handed to printf.
    std::wstring allowed = gApp->GetText(kAllowedText);
    size_t at = allowed.find(L"%ls");
    if (at == std::wstring::npos) {
        allowed = L"Allowed: %ls";
        at = allowed.find(L"%ls");
    }
    allowed.replace(at, 3, RangeWords(key, range));
    return caption.empty() ? allowed : caption + L": " + allowed;
}

std::optional<std::string> TypedValue(std::string_view key, const std::wstring& typed, const LevelValueRange& range) {
    std::wstring text = Trimmed(typed);
    if (range.kind != LevelValueKind::Whole && range.kind != LevelValueKind::Number) {
        if (text.empty() && MayBeUnnamed(key)) return std::nullopt;
        return WideToUtf8(text);
    }
    if (range.hasOff && (Lowered(text) == Lowered(OffWord()) || Lowered(text) == L"off"))
        return FormatLevelNumber(static_cast<float>(range.offValue));
    std::replace(text.begin(), text.end(), L',', L'.');
    return WideToUtf8(text);
}

}  // namespace Qorlu
