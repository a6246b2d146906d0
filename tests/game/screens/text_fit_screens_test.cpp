// SPDX-License-Identifier: GPL-3.0-or-later
// The short texts of the screens stand within their room in every
// language: the level's side-panel words, the main menu's welcome board,
// the questions (quit, leave a level, delete a player, remove or replace a
// player's level, leave the workshop unsaved), the new player's prompt, the
// pause menu's title, the result dialogs' lines (a player's own level's win
// among them), the tooltips of medals, map markers, spell buttons and wall
// pockets, and the workshop's words. Each is measured in the pack's font
// it is written in, with the room its screen gives it; where the screen
// takes the smaller size for a long line, that size must fit and stay
// readable.
//
// Runs on the data pack of the build folder, as the game reads it.

#include "tests/game/screens/text_fit_fixture.h"

#include <cwchar>

#include "game/app/paper_note.h"
#include "game/app/tooltip.h"
#include "game/assembly/player_level_services.h"
#include "game/board/level_title.h"
#include "game/board/side_panel_labels.h"
#include "game/gamedata/book.h"
#include "game/screens/award_tip.h"
#include "game/screens/boss_lose_dialog.h"
#include "game/screens/boss_win_dialog.h"
#include "game/screens/create_player_dialog.h"
#include "game/screens/map_marker_tip.h"
#include "game/screens/menu_board.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/player_name.h"
#include "game/screens/player_win_dialog.h"
#include "game/screens/result_parts.h"
#include "game/screens/survival_stats_dialog.h"
#include "game/screens/win_dialog.h"
#include "game/spells/spell_kinds.h"
#include "game/spells/spell_tip.h"
#include "game/workshop_screens/caption_button.h"
#include "game/workshop_screens/level_settings_panel.h"
#include "game/workshop_screens/workshop_board.h"
#include "game/workshop_screens/workshop_layout.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

using namespace TextFitTest;

class ScreenTextFit : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        for (const char* name : {"simplefont", "simpleFont_green", "simplefont_small", "dialogsFont", "tipsFont"})
            fonts().push_back(PackFont(name));
    }
    static void TearDownTestSuite() { fonts().clear(); }
    static std::vector<std::unique_ptr<ImageFont>>& fonts() {
        static std::vector<std::unique_ptr<ImageFont>> all;
        return all;
    }

    void SetUp() override {
        if (!PackPainted()) GTEST_SKIP() << "no data pack in " << kPack;
        ASSERT_GT(dialogs()->StringWidth(L"Qorlu"), 0) << "the dialogs font did not load";
        texts = TextsOf(GetParam());
    }

    Font* simple() const { return fonts()[0].get(); }
    Font* green() const { return fonts()[1].get(); }
    Font* small() const { return fonts()[2].get(); }
    Font* dialogs() const { return fonts()[3].get(); }
    Font* tips() const { return fonts()[4].get(); }

    // The room between the paper's insets of a dialog picture.
    int PaperRoom(const std::string& picture, int fallbackWidth) const {
        return PictureSize(GetParam(), picture, false, fallbackWidth) - 2 * CPaperDialog::kTextInset;
    }

    // The longest name a player may take, in its widest letters the font draws.
    std::wstring WidestName(Font* font) const {
        wchar_t widest = L'W';
        for (const wchar_t ch : std::wstring(L"WMŁЖШЩЮ"))
            if (IsPlayerNameChar(ch) &&
                font->StringWidth(std::wstring(1, ch)) > font->StringWidth(std::wstring(1, widest)))
                widest = ch;
        return std::wstring(kMaxPlayerNameChars, widest);
    }

    std::string Where(const char* screen, int id) const { return std::string(screen) + ", text " + std::to_string(id); }

    GameTexts texts;
};

// A player's own level's name, or the word for the workshop's level not
// saved yet, on one line within the level panel's room: a long name in the
// smaller size, readable, and one too long even for that cut short.
TEST_P(ScreenTextFit, LevelTitles) {
    const std::wstring unsaved = texts.Get(PlayerLevelServices::kUnsavedLevelText);
    ASSERT_FALSE(unsaved.empty());
    ExpectLineFits(simple(), unsaved, kLevelTitleRoom, "side panel, the unsaved level");
    const std::wstring names[] = {L"Meadow", L"Cliffs of the seven winds in spring", std::wstring(40, L'W'),
                                  L"Жаркий полдень на острове у моря"};
    for (const std::wstring& name : names) {
        std::unique_ptr<Font> smaller;
        const FittedLine line = FitLevelTitle(simple(), smaller, name, kLevelTitleRoom);
        ASSERT_NE(line.font, nullptr);
        EXPECT_LE(line.font->StringWidth(line.text), kLevelTitleRoom) << Shown(name);
        EXPECT_GE(line.font->GetAscent(), kReadableAscent) << Shown(name);
        if (simple()->StringWidth(name) <= kLevelTitleRoom) EXPECT_EQ(line.text, name) << "a short name stays whole";
        EXPECT_EQ(line.text.substr(0, 3), name.substr(0, 3)) << "a long name keeps its beginning";
    }
}

// The panels' words are single words: a translation finds one that fits at
// the panels' own size.
TEST_P(ScreenTextFit, SidePanelWords) {
    for (const SidePanelLabel& label : {kLevelLabel, kScoreLabel, kBossGoalLabel, kLivesLabel, kCoinsLabel}) {
        const std::wstring& word = texts.Get(label.text);
        EXPECT_LE(simple()->StringWidth(word), label.room)
            << "side panel, text " << label.text << " is wider than its panel's " << label.room
            << " pixels: " << Shown(word);
    }
}

TEST_P(ScreenTextFit, WelcomeBoard) {
    const std::wstring name = WidestName(green());
    const std::wstring welcome = texts.Get(CMenuBoard::kWelcomeText);
    // The welcome and the name shrink together, as one line.
    std::unique_ptr<Font> smallerPlain, smallerGreen;
    const bool shrinks = simple()->StringWidth(welcome) + green()->StringWidth(name) > CMenuBoard::kWelcomeRoom;
    Font* plain = shrinks ? SmallerFont(simple(), smallerPlain) : simple();
    Font* named = shrinks ? SmallerFont(green(), smallerGreen) : green();
    EXPECT_LE(plain->StringWidth(welcome) + named->StringWidth(name), CMenuBoard::kWelcomeRoom)
        << "the welcome with the longest name leaves the board: " << Shown(welcome);
    EXPECT_GE(named->GetAscent(), kReadableAscent);
    ExpectLineFits(simple(), texts.Get(1306), CMenuBoard::kWelcomeRoom, Where("welcome board", 1306));
    for (int level = 11; level <= 13; ++level)
        ExpectLineFits(simple(), texts.Get(CMenuBoard::kDifficultyLabelText) + L" " + texts.Get(level),
                       CMenuBoard::kDifficultyRoom, Where("difficulty", level));
    for (const int id : {CMenuBoard::kNotYouText, CMenuBoard::kClickHereText})
        ExpectLineFits(dialogs(), texts.Get(id), CMenuBoard::kSignRoom, Where("welcome sign", id));
}

TEST_P(ScreenTextFit, Questions) {
    const int question = PaperRoom("images/mainmenu/profile_menuparts/question", 360);
    // Quit, leave a level, remove or replace a player's level, quit with a
    // workshop level not saved.
    for (const int id : {1300, 1301, 1302, 1303, 1705, 1732, 1733, 1784, 1793, 1794})
        ExpectLineFits(dialogs(), texts.Get(id), question, Where("question", id));
    const int removal = PaperRoom("images/mainmenu/profile_menuparts/delete_player", 360);
    for (const int id : {56, 57, 58}) ExpectLineFits(dialogs(), texts.Get(id), removal, Where("delete player", id));
    ExpectLineFits(dialogs(), L"\"" + WidestName(dialogs()) + L"\"", removal, "delete player, the longest name");
}

TEST_P(ScreenTextFit, NewPlayerPrompt) {
    const int room = PaperRoom(CCreateUserDialog::kBackground, 340);
    for (const int id : {CCreateUserDialog::kPromptText, CCreateUserDialog::kNameTakenText,
                         CCreateUserDialog::kOnlyLettersText, CCreateUserDialog::kTooLongText})
        ExpectLineFits(small(), texts.Get(id), room, Where("new player", id));
}

TEST_P(ScreenTextFit, PauseMenuTitle) {
    ExpectLineFits(simple(), texts.Get(46), PaperRoom("images/mainmenu/options_menuparts/options_game_menu", 360),
                   Where("pause menu", 46));
}

// The result dialogs write in the dialogs font; the survival dialog's
// labels keep to their columns, and why a level was lost wraps.
TEST_P(ScreenTextFit, ResultDialogLines) {
    const int survival = PaperRoom(CSurviveStatsDialog::kBackground, 340);
    ExpectLineFits(dialogs(), texts.Get(CSurviveStatsDialog::kHeaderText), survival, Where("survival result", 15));
    for (const int id : {CSurviveStatsDialog::kScoreLabelText, CSurviveStatsDialog::kTimeLabelText})
        ExpectLineFits(dialogs(), texts.Get(id), CSurviveStatsDialog::kLabelRoom, Where("survival result", id));
    const int win = PaperRoom(CWinDialog::kBackground, 320);
    for (const int id : {30, 31, 34})
        EXPECT_LE(dialogs()->StringWidth(texts.Get(id)), win)
            << Where("win dialog", id) << " leaves its paper: " << Shown(texts.Get(id));
    const int playerWin = PaperRoom(CPlayerWinDialog::kBackground, 340);
    for (const int id : {CPlayerWinDialog::kHeaderText, CPlayerWinDialog::kNewBestText})
        ExpectLineFits(dialogs(), texts.Get(id), playerWin, Where("player's level won", id));
    for (const int id : {CPlayerWinDialog::kScoreLabelText, CPlayerWinDialog::kTimeLabelText})
        ExpectLineFits(dialogs(), texts.Get(id), CPlayerWinDialog::kLabelRoom, Where("player's level won", id));
    const int bossWin = PaperRoom(CWinBossDialog::kBackground, 300);
    for (const int id : {38, 39}) ExpectLineFits(dialogs(), texts.Get(id), bossWin, Where("boss won", id));
    const int lost = PaperRoom("images/mainmenu/defeat_menuparts/defeat_menu", 340);
    ExpectLineFits(dialogs(), texts.Get(36), lost, Where("level lost", 36));
    // Why it was lost: a sentence on up to two lines.
    for (const int id : {37, CLoseBossDialog::kReasonText}) {
        std::unique_ptr<Font> smaller;
        Font* font = dialogs();
        if (int(FitLines(font, texts.Get(id), lost).size()) > ResultLines::kMostLines)
            font = SmallerFont(dialogs(), smaller);
        const std::vector<std::wstring> lines = FitLines(font, texts.Get(id), lost);
        EXPECT_LE(int(lines.size()), ResultLines::kMostLines)
            << Where("level lost", id) << ": " << Shown(texts.Get(id));
        for (const std::wstring& line : lines)
            EXPECT_LE(font->StringWidth(line), lost) << Where("level lost", id) << ": " << WideToUtf8(line);
    }
}

// A tooltip is as wide as its paper and grows as tall as its words need:
// the title within the paper, the words wrapped whole.
TEST_P(ScreenTextFit, Tooltips) {
    const int width = PictureSize(GetParam(), Tooltip::kFrame, false, 260);
    std::vector<std::wstring> titles, words;
    for (int kind = 0; kind < 6; ++kind)
        for (int grade = 0; grade < 3; ++grade)
            titles.push_back(texts.Get(kAwardKindTexts + kind) + L" \u2013 " + texts.Get(kAwardGradeTexts + grade));
    for (int grade = 0; grade < 3; ++grade)
        titles.push_back(texts.Get(kLifeKeeperText) + L" \u2013 " + texts.Get(kAwardGradeTexts + grade));
    titles.push_back(texts.Get(MapMarkerTip::kTitleText));
    for (int id = 1030; id <= 1048; ++id) words.push_back(texts.Get(id));
    for (const int medal : {MapMarkerTip::kGoldText, MapMarkerTip::kNoMedalText, MapMarkerTip::kBossBeatenText})
        words.push_back(texts.Get(medal) + L" " + texts.Get(MapMarkerTip::kBestScoreText) + L" " +
                        texts.Get(MapMarkerTip::kReplayText));
    words.push_back(texts.Get(MapMarkerTip::kPlayNextText));
    for (const std::wstring& title : titles)
        ExpectLineFits(tips(), title, width - 2 * Tooltip::kTitleInset, "tooltip title");
    for (const std::wstring& text : words) ExpectWrapsWhole(dialogs(), text, width - 2 * kNoteMargin, "tooltip");
}

// The workshop's settings panel writes in the small font: a page's name on
// its tab, a value's words in its box, a caption on a line across the panel
// at the most (beside its value where it fits there), and why a typed value
// was refused on at most two lines.
TEST_P(ScreenTextFit, WorkshopSettingsPanel) {
    using Panel = LevelSettingsPanel;
    const int across = Panel::kPreferredWidth - 2 * Panel::kMargin;
    const int tab = Panel::TabWidth(Panel::kPreferredWidth) - Panel::kTextPadding;
    const int box = Panel::kValueWidth - Panel::kTextPadding;
    for (int page = 0; page < kSettingsPageCount; ++page) {
        const int id = SettingsPageCaption(SettingsPage(page));
        ExpectLineFits(small(), texts.Get(id), tab, Where("settings panel tab", id));
    }
    for (int id = 1746; id <= 1767; ++id)
        if (id != kSlotCaptionText) ExpectLineFits(small(), texts.Get(id), across, Where("settings panel", id));
    for (const int id : {1632, kLagoonText, kRowsLeftOutText})
        ExpectLineFits(small(), texts.Get(id), across, Where("settings panel", id));
    ExpectLineFits(small(), texts.Get(1304), across - 2 * Panel::kStepperWidth - Panel::kValueWidth,
                   Where("settings panel", 1304));
    std::vector<int> values = {62, 11, 12, 13, 1612, 1613, 1620, 1621, 1622, kOffText};
    for (int spell = 500; spell <= 511; ++spell) values.push_back(spell);
    for (const int id : values) ExpectLineFits(small(), texts.Get(id), box, Where("settings panel value", id));
    wchar_t pocket[64];
    std::swprintf(pocket, 64, texts.Get(kSlotCaptionText).c_str(), 8);
    ExpectLineFits(small(), pocket, across, Where("settings panel", kSlotCaptionText));

    wchar_t allowed[128];
    std::swprintf(allowed, 128, texts.Get(kAllowedText).c_str(), (texts.Get(kOffText) + L", 3 \u2013 120").c_str());
    for (const int id : {1753, 1761, 1764}) {
        const std::wstring refusal = texts.Get(id) + L": " + allowed;
        std::unique_ptr<Font> smaller;
        Font* font = FontThatFits(small(), smaller, refusal, across);
        EXPECT_LE(FitLines(font, refusal, across).size(), 2u)
            << Where("settings panel refusal", id) << ": " << Shown(refusal);
    }
}

// A level's services that know one language's texts and spell book, read
// as the game reads them.
class LanguageBoardServices : public NullBoardServices {
public:
    explicit LanguageBoardServices(const GameTexts& texts)
        : texts(texts), book(LoadBook(texts, kPack + "/data/book.xml")) {}
    std::wstring GetText(int id) override { return texts.Get(id); }
    const Book* GetBook() override { return &book; }

    const GameTexts& texts;
    Book book;
};

// In a level the note over a spell button or a wall pocket says what the
// spell does (and in a pocket how a coin takes it): its title on one line
// within the paper, its words wrapped whole, and the note, grown as tall
// as they need, whole on the screen.
TEST_P(ScreenTextFit, SpellTooltips) {
    LanguageBoardServices services(texts);
    ASSERT_FALSE(services.book.spells.empty()) << "the spell book did not load";
    const auto frame = LoadPicture(GetParam(), Tooltip::kFrame);
    ASSERT_TRUE(frame) << "no tooltip paper in the pack";
    const TooltipLook look{frame.get(), tips(), dialogs()};
    struct Note {
        std::string where;
        TooltipWords words;
    };
    std::vector<Note> notes = {{"empty pocket", SpellTip::Words("", true, services)}};
    for (const SpellKind& kind : AllSpellKinds())
        for (const bool pocket : {false, true})
            notes.push_back({std::string(pocket ? "pocket " : "spell button ") + std::string(kind.name),
                             SpellTip::Words(std::string(kind.name), pocket, services)});
    Graphics g;
    for (const Note& note : notes) {
        EXPECT_FALSE(note.words.title.empty() || note.words.text.empty()) << note.where << " tells nothing";
        ExpectLineFits(tips(), note.words.title, frame->GetWidth() - 2 * Tooltip::kTitleInset, note.where + ", title");
        ExpectWrapsWhole(dialogs(), note.words.text, frame->GetWidth() - 2 * kNoteMargin, note.where);
        const Rect at = Tooltip().NoteRect(g, look, note.words);
        EXPECT_LE(at.height, kWholeScreen.height)
            << note.where << ": a note taller than the screen: " << Shown(note.words.text);
    }
}

// The workshop writes its buttons' words on plain wooden buttons, its
// labels over the rows of buttons, and a line across the bottom.
TEST_P(ScreenTextFit, Workshop) {
    using namespace WorkshopLayout;
    namespace Text = WorkshopText;
    const int button = PictureWidth(kCaptionButtonPicture, 100) - 2 * kCaptionInset;
    for (const int id : {Text::kSmall, Text::kMedium, Text::kBig, Text::kLock, Text::kIce, Text::kUndo, Text::kRedo,
                         Text::kPlay, Text::kBack, Text::kSave})
        ExpectLineFits(small(), texts.Get(id), button, Where("workshop button", id));
    wchar_t copy[128];
    std::swprintf(copy, 128, texts.Get(Text::kCopyLevel).c_str(), 35);
    ExpectLineFits(small(), copy, button, Where("workshop button", Text::kCopyLevel));
    ExpectLineFits(small(), texts.Get(Text::kNewLevel), kNewLevelLabelRoom, Where("workshop", Text::kNewLevel));
    ExpectLineFits(small(), texts.Get(Text::kCopyFrom), kCopyLabelRoom, Where("workshop", Text::kCopyFrom));
    ExpectLineFits(small(), texts.Get(Text::kTool), kToolsLabelRoom, Where("workshop", Text::kTool));
    ExpectLineFits(small(), texts.Get(Text::kName), kNameLabelRoom, Where("workshop", Text::kName));
    for (const int id : {Text::kLockHelp, Text::kIceHelp, Text::kSaved, Text::kSaveFailed, Text::kNameMissing,
                         Text::kNameRefused, Text::kOpenFailed, Text::kPlayFailed})
        ExpectLineFits(small(), texts.Get(id), kCaptionLineRoom, Where("workshop caption line", id));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenTextFit, ::testing::ValuesIn(Codes()), CodeName);

}  // namespace
}  // namespace Qorlu
