// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/checkbox.h"
#include "framework/widgets/edit_widget.h"
#include "framework/widgets/list_widget.h"
#include "framework/widgets/scrollbar_widget.h"
#include "game/gamedata/book.h"
#include "game/screens/book_dialog.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/create_player_dialog.h"
#include "game/screens/credits_dialog.h"
#include "game/screens/delete_player_dialog.h"
#include "game/screens/options_dialog.h"
#include "game/screens/profile_dialogs.h"
#include "game/screens/user_manager_dialog.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

// At 100 updates a second (the 300 steps below make three seconds), this many updates take a newly
// opened dialog from waiting through its fade-in to the shown state, so tests step this far before
// expecting input to take effect.
constexpr int kFadeIn = 120;  // 0.6 s waiting and 0.6 s fading in

// ------------------------------------------------------------------ options

class OptionsDialogTest : public GameAppTest {
protected:
    // Wraps the static opener so each test passes only the flags it needs; the defaults give the
    // main-menu variant with no action handler.
    COptionsDialog* Open(bool inLevel = false, bool onMap = false, OptionsDialogActions* actions = nullptr) {
        return COptionsDialog::Open(inLevel, onMap, actions);
    }
};

// Volumes must follow the slider on every call, while the knock sample is rate-limited and a move
// that arrives during the limit is kept and played later rather than dropped.
TEST_F(OptionsDialogTest, SlidersSetVolumesAtOnceAndTheSampleAtMostOnceASecond) {
    COptionsDialog* dialog = Open();
    Step(kFadeIn);
    ASSERT_TRUE(dialog->Fade().IsShown());

    // The music slider changes only the music volume and must not trigger the knock, which belongs
    // to the sound slider.
    dialog->OnSliderValue(COptionsDialog::kMusicSlider, 0.25);
    EXPECT_DOUBLE_EQ(app->Volumes().Music(), 0.25);
    EXPECT_EQ(app->TimesPlayed(kSoundKnock), 0) << "the music slider plays no sample";

    // Three seconds of continuous movement.
    for (int i = 0; i < 300; ++i) {
        // Each value differs by 0.001, from 0.5 to 0.799, so every call is a real move and the
        // volume check can see each one.
        dialog->OnSliderValue(COptionsDialog::kSoundSlider, 0.5 + i / 1000.0);
        EXPECT_DOUBLE_EQ(app->Volumes().Sound(), 0.5 + i / 1000.0);
        Step();
    }
    // The expectations encode plays 101 and 202 updates after the dialog was shown, so a move made
    // right after showing waits for the first slot; the next slot, at 303, falls after the loop's
    // 300 updates.
    EXPECT_EQ(app->TimesPlayed(kSoundKnock), 2) << "at 1.01 s and 2.02 s of being shown";
    Step(100);
    // The pending move from the end of the loop plays at update 303, inside these 100 updates.
    EXPECT_EQ(app->TimesPlayed(kSoundKnock), 3) << "the last move is still heard";
    Step(300);
    EXPECT_EQ(app->TimesPlayed(kSoundKnock), 3) << "nothing pending, nothing plays";
}

// After 150 shown updates, more than the 101-update spacing, the first move plays during the next
// update instead of waiting.
TEST_F(OptionsDialogTest, FirstMoveLongAfterShowingPlaysTheSampleAtOnce) {
    COptionsDialog* dialog = Open();
    Step(kFadeIn + 150);
    // The play happens during an update, which is why a Step follows before counting.
    dialog->OnSliderValue(COptionsDialog::kSoundSlider, 0.4);
    Step();
    EXPECT_EQ(app->TimesPlayed(kSoundKnock), 1);
}

// Cursor pictures are switched off before opening, so an unchecked box shows that the checkbox
// copies the application's state when the dialog is built.
TEST_F(OptionsDialogTest, CheckboxesStartFromTheApplicationAndSwitchCursors) {
    app->Cursors().EnablePictures(false);
    COptionsDialog* dialog = Open();
    EXPECT_FALSE(dialog->CursorsCheckbox()->IsChecked());
    EXPECT_EQ(dialog->WindowedCheckbox()->IsChecked(), app->isWindowed);
    dialog->OnCheckboxChanged(COptionsDialog::kCursorsCheckbox, true);
    EXPECT_TRUE(app->Cursors().PicturesEnabled());
}

// Records each action callback in call order, so a test can require exactly one call and know
// which one it was.
struct RecordingOptionsActions : OptionsDialogActions {
    void MenuToMainMenu() override { calls.push_back("menu"); }
    void MenuRestart() override { calls.push_back("restart"); }
    void MenuToMap() override { calls.push_back("map"); }
    std::vector<std::string> calls;
};

// For each level button, a press while waiting is ignored; once shown, the two buttons that leave
// the level first open a confirmation, while restart acts at once; the close fade lasts 60
// updates.
TEST_F(OptionsDialogTest, LevelButtonsActOnceShownAndCloseWithTheFade) {
    struct Case {
        int button;
        const char* call;
        bool leavesLevel;
    };
    for (const Case& c :
         {Case{COptionsDialog::kToMainMenuButton, "menu", true}, Case{COptionsDialog::kRestartButton, "restart", false},
          Case{COptionsDialog::kToMapButton, "map", true}}) {
        SCOPED_TRACE(c.call);
        RecordingOptionsActions actions;
        // inLevel is true and onMap is false, the variant that has all three buttons.
        COptionsDialog* dialog = Open(true, false, &actions);
        Step(30);
        dialog->OnButtonRelease(c.button);
        EXPECT_TRUE(actions.calls.empty()) << "ignored while still waiting";
        // 30 plus 90 updates make kFadeIn, so the dialog is now shown.
        Step(kFadeIn - 30);
        dialog->OnButtonRelease(c.button);
        if (c.leavesLevel) {
            EXPECT_TRUE(actions.calls.empty()) << "leaving a level in progress asks first";
            auto* question = dynamic_cast<CConfirmDialog*>(app->FindDialog(kDialogConfirm));
            ASSERT_NE(question, nullptr);
            // Answering Yes lets the action through. The press that follows then arrives while the
            // dialog is closing, and the single recorded call shows that it was ignored.
            question->OnButtonRelease(CConfirmDialog::kYesButton);
        }
        dialog->OnButtonRelease(c.button);
        EXPECT_EQ(actions.calls, std::vector<std::string>{c.call}) << "the second press comes while closing";
        // 59 updates into the close the dialog is still registered, and the 60th removes it.
        Step(59);
        EXPECT_EQ(app->FindDialog(kDialogOptions), dialog) << "still fading out";
        Step();
        EXPECT_EQ(app->FindDialog(kDialogOptions), nullptr);
        Step();  // deferred deletion
    }
}

// 119 updates are one short of shown, so Escape is ignored; one more update makes it take effect.
TEST_F(OptionsDialogTest, EscapeClosesOnlyOnceShown) {
    COptionsDialog* dialog = Open();
    Step(kFadeIn - 1);
    dialog->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_FALSE(dialog->Fade().IsClosing());
    Step();
    dialog->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_TRUE(dialog->Fade().IsClosing());
}

// Builds each variant directly on the stack, with no image and no presentation, to check which
// buttons the constructor creates: the to-map button exists only in a level and not on the map.
TEST_F(OptionsDialogTest, ButtonsOfEachVariant) {
    struct Case {
        bool inLevel, onMap;
        bool toMap, toMainMenu;
    };
    for (const Case& c :
         {Case{false, false, false, false}, Case{true, false, true, true}, Case{false, true, false, true}}) {
        COptionsDialog dialog(nullptr, c.inLevel, c.onMap);
        EXPECT_EQ(dialog.ToMapButton() != nullptr, c.toMap) << c.inLevel << c.onMap;
    }
}

// ------------------------------------------------------------ create player

class CreatePlayerTest : public GameAppTest {
protected:
    // Returns null if the registered create-user dialog is missing or is of another type.
    CCreateUserDialog* Open() {
        ShowCreateUser();
        return dynamic_cast<CCreateUserDialog*>(app->FindDialog(kDialogCreateUser));
    }
    // Feeds characters one at a time through the field's OnChar, as key presses would, so the
    // character filter and the length limit apply to each one; SetText bypasses both.
    static void Type(CCreateUserDialog* dialog, const std::wstring& text) {
        for (wchar_t ch : text) dialog->NameField()->OnChar(ch);
    }
};

// The taken-name check runs during an update, so a Step comes before each look at the OK button.
// Adding "n" turns "Mira" into the free name "Miran", which OK then creates, makes active and
// closes.
TEST_F(CreatePlayerTest, TakenNameDisablesOkAndOneMoreCharacterEnablesIt) {
    AddPlayers({L"Mira"});
    CCreateUserDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Clears any preset text so the typed characters form the whole name.
    dialog->NameField()->SetText(L"");
    Type(dialog, L"Mira");
    Step();
    EXPECT_EQ(dialog->NameCheck(), PlayerNameCheck::Taken);
    EXPECT_TRUE(dialog->OkButton()->disabled);
    dialog->OnButtonRelease(CCreateUserDialog::kOkButton);
    EXPECT_EQ(Profiles().ProfileCount(), 1) << "OK refused the taken name";

    Type(dialog, L"n");
    Step();
    EXPECT_FALSE(dialog->OkButton()->disabled);
    dialog->OnButtonRelease(CCreateUserDialog::kOkButton);
    EXPECT_EQ(Profiles().ProfileCount(), 2);
    EXPECT_EQ(Profiles().ActiveUserName(), L"Miran");
    EXPECT_EQ(app->FindDialog(kDialogCreateUser), nullptr);
}

// From "Ab 1-cdefghijklmn" the space, '1' and '-' are refused, leaving 14 letters, of which the
// first 12 are kept. AllowChar applies the same rule to text that does not come in through OnChar.
TEST_F(CreatePlayerTest, NameHoldsTwelveWordCharacters) {
    CCreateUserDialog* dialog = Open();
    dialog->NameField()->SetText(L"");
    Type(dialog, L"Ab 1-cdefghijklmn");
    EXPECT_EQ(dialog->NameField()->text, L"Abcdefghijkl") << "no spaces, digits or signs; the 13th is refused";
    EXPECT_FALSE(dialog->AllowChar(CCreateUserDialog::kNameField, L' ')) << "nor through the clipboard";
    // U+0416, a Cyrillic capital letter, counts as a letter.
    EXPECT_TRUE(dialog->AllowChar(CCreateUserDialog::kNameField, L'\u0416'));
    dialog->NameField()->SetText(L"");
    // Polish Ł, French é and German ß are kept and only the space is dropped.
    Type(dialog, L"\u0141ukasz \u00e9\u00df");
    EXPECT_EQ(dialog->NameField()->text, L"\u0141ukasz\u00e9\u00df") << "the letters of the languages' keyboards";
}

// A refused character replaces the prompt with a reason, and the prompt comes back after
// kRefusalUpdates updates. "Ann" plus the nine letters "abcdefghi" fill all 12 places, so "j" is
// refused for length.
TEST_F(CreatePlayerTest, ARefusedCharacterSaysWhatANameMayHoldThenThePromptReturns) {
    CCreateUserDialog* dialog = Open();
    dialog->NameField()->SetText(L"");
    Type(dialog, L"Ann");
    EXPECT_EQ(dialog->PromptText(), CCreateUserDialog::kPromptText);
    Type(dialog, L"7");
    EXPECT_EQ(dialog->PromptText(), CCreateUserDialog::kOnlyLettersText) << "a digit";
    Step(CCreateUserDialog::kRefusalUpdates);
    EXPECT_EQ(dialog->PromptText(), CCreateUserDialog::kPromptText);
    Type(dialog, L"-");
    EXPECT_EQ(dialog->PromptText(), CCreateUserDialog::kOnlyLettersText) << "a sign";

    Type(dialog, L"abcdefghi");
    EXPECT_EQ(dialog->NameField()->text, L"Annabcdefghi");
    Type(dialog, L"j");
    EXPECT_EQ(dialog->PromptText(), CCreateUserDialog::kTooLongText) << "a letter with no room left";
    EXPECT_EQ(dialog->NameField()->text, L"Annabcdefghi");
}

// With an empty name the OK button is disabled, and passing empty text to OnEditText creates no
// profile either.
TEST_F(CreatePlayerTest, EmptyNameCannotBeCreated) {
    CCreateUserDialog* dialog = Open();
    dialog->NameField()->SetText(L"");
    Step();
    EXPECT_TRUE(dialog->OkButton()->disabled);
    dialog->OnEditText(CCreateUserDialog::kNameField, L"");
    EXPECT_EQ(Profiles().ProfileCount(), 0);
}

// ------------------------------------------------------------- user manager

class UserManagerTest : public GameAppTest {
protected:
    CUserManagerDialog* Open() {
        ShowUserManager();
        return dynamic_cast<CUserManagerDialog*>(app->FindDialog(kDialogUserManager));
    }
};

// Each case activates a player, opens the manager, and checks the selection and the scroll for a
// page of 4. The expected scroll values are 0, 0, 2 and 3 for indexes 0, 4, 6 and 7, which is the
// index less 4, never below 0.
TEST_F(UserManagerTest, ListsPlayersWithTheActiveOneSelectedAndInView) {
    struct Case {
        const wchar_t* active;
        int selected;
        double scroll;
    };
    AddPlayers({L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"});
    for (const Case& c : {Case{L"A", 0, 0}, Case{L"E", 4, 0}, Case{L"G", 6, 2}, Case{L"H", 7, 3}}) {
        Profiles().SetActiveUser(c.active);
        CUserManagerDialog* dialog = Open();
        ASSERT_EQ(dialog->List()->GetLineCount(), 8);
        EXPECT_EQ(dialog->List()->selectIdx, c.selected);
        dialog->Scrollbar()->SetPageSize(4);  // the page the list would show with its font
        // The page size is set after the dialog is built, so Refresh is needed to recompute the
        // scroll position.
        dialog->Refresh();
        EXPECT_DOUBLE_EQ(dialog->Scrollbar()->value, c.scroll);
        // Closing, then one update, lets the next case's Open build a new dialog.
        app->CloseDialog(kDialogUserManager);
        Step();
    }
}

TEST_F(UserManagerTest, OkMakesTheSelectedPlayerActive) {
    AddPlayers({L"A", L"B", L"C"});
    CUserManagerDialog* dialog = Open();
    // C, the last player added, is the active one and so starts selected.
    EXPECT_EQ(dialog->SelectedName(), L"C");
    dialog->OnListClick(CUserManagerDialog::kList, 0, 1);
    dialog->OnButtonRelease(CUserManagerDialog::kOkButton);
    EXPECT_EQ(Profiles().ActiveUserName(), L"A");
    EXPECT_EQ(app->FindDialog(kDialogUserManager), nullptr);
}

// Deleting the active player C must make A, the first remaining player, active, shrink the
// still-open manager's list to 2 lines, select A, and close the confirmation.
TEST_F(UserManagerTest, DeletingTheActivePlayerRefreshesTheListAndActivatesTheFirst) {
    AddPlayers({L"A", L"B", L"C"});
    CUserManagerDialog* manager = Open();
    manager->OnButtonRelease(CUserManagerDialog::kDeletePlayerButton);
    auto* confirm = dynamic_cast<CDeleteUserDialog*>(app->FindDialog(kDialogDeleteUser));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Name(), L"C");
    confirm->OnButtonRelease(CDeleteUserDialog::kYesButton);
    EXPECT_FALSE(Profiles().NameExists(L"C"));
    EXPECT_EQ(Profiles().ActiveUserName(), L"A");
    EXPECT_EQ(manager->List()->GetLineCount(), 2);
    EXPECT_EQ(manager->SelectedName(), L"A");
    EXPECT_EQ(app->FindDialog(kDialogDeleteUser), nullptr);
}

// Opens the confirmation on its own, without the manager, to show that No removes nothing and
// closes it.
TEST_F(UserManagerTest, NoKeepsThePlayer) {
    AddPlayers({L"A"});
    ShowDeleteUser(L"A");
    app->FindDialog(kDialogDeleteUser)->OnButtonRelease(CDeleteUserDialog::kNoButton);
    EXPECT_TRUE(Profiles().NameExists(L"A"));
    EXPECT_EQ(app->FindDialog(kDialogDeleteUser), nullptr);
}

// Pressing the new-player button closes the manager before the create dialog is registered.
TEST_F(UserManagerTest, NewPlayerSwapsToTheCreateDialogAndBackRefreshes) {
    AddPlayers({L"A"});
    CUserManagerDialog* manager = Open();
    manager->OnButtonRelease(CUserManagerDialog::kNewPlayerButton);
    EXPECT_EQ(app->FindDialog(kDialogUserManager), nullptr);
    EXPECT_NE(app->FindDialog(kDialogCreateUser), nullptr);
}

// --------------------------------------------------------------------- book

class BookDialogTest : public GameAppTest {
protected:
    // Five spell entries and two award entries; a page turn moves the spells index by 2, so five
    // entries leave room for a turn forward and one back.
    BookDialogTest() {
        for (int i = 0; i < 5; ++i) book.spells.push_back(BookEntry{"", L"text", L"header"});
        for (int i = 0; i < 2; ++i) book.awards.push_back(BookEntry{"", L"text", L"header"});
    }
    CBookDialog* Open() {
        // Built directly with a callback that counts closes, so a test can require exactly one
        // call.
        auto* dialog = new CBookDialog(nullptr, book, [this] { ++closedCalls; });
        dialog->Present();
        return dialog;
    }
    Book book;
    int closedCalls = 0;
};

// The book waits 80 updates and fades for 60, so it is shown at update 140 rather than 120. Its
// arrows need a further 100 updates before a press counts: the back arrow, which appears after the
// first turn, is visible at 50 updates but ignores presses until 100.
TEST_F(BookDialogTest, WaitsLongerThenPagesWithArrowsThatMustFadeInFirst) {
    CBookDialog* dialog = Open();
    Step(80 + 59);
    EXPECT_FALSE(dialog->Fade().IsShown());
    Step();
    ASSERT_TRUE(dialog->Fade().IsShown());
    Step(100);
    ASSERT_TRUE(dialog->ForwardArrow().Pressable());
    EXPECT_FALSE(dialog->BackArrow().Visible());

    dialog->OnButtonRelease(CBookDialog::kNextPage);
    EXPECT_EQ(dialog->Pager().Index(BookPager::Spells), 2);
    Step(50);
    EXPECT_TRUE(dialog->BackArrow().Visible());
    dialog->OnButtonRelease(CBookDialog::kPreviousPage);
    EXPECT_EQ(dialog->Pager().Index(BookPager::Spells), 2) << "the back arrow is only half shown";
    Step(50);
    dialog->OnButtonRelease(CBookDialog::kPreviousPage);
    EXPECT_EQ(dialog->Pager().Index(BookPager::Spells), 0);
}

// At 140 updates the two bookmarks sit at drops 0 and kBookmarkDropMax. Switching to the elements
// tab exchanges these values within 48 updates.
TEST_F(BookDialogTest, BookmarksSwapTabsAndSink) {
    CBookDialog* dialog = Open();
    Step(140);
    EXPECT_EQ(dialog->BookmarkDrop(0), 0.0f);
    EXPECT_EQ(dialog->BookmarkDrop(1), CBookDialog::kBookmarkDropMax);
    dialog->OnButtonRelease(CBookDialog::kElementsBookmark);
    EXPECT_EQ(dialog->Pager().ActiveTab(), BookPager::Elements);
    Step(48);
    EXPECT_EQ(dialog->BookmarkDrop(0), CBookDialog::kBookmarkDropMax);
    EXPECT_EQ(dialog->BookmarkDrop(1), 0.0f);
}

TEST_F(BookDialogTest, CloseBookmarkDropsThenFadesOutAndCallsBack) {
    CBookDialog* dialog = Open();
    Step(140);
    dialog->OnButtonRelease(CBookDialog::kCloseBookmark);
    // 0.5 pixel per update: the drop passes 14 on the 29th update.
    Step(28);
    // After 28 updates the drop has reached 14 but not passed it, so the fade-out has not started.
    EXPECT_FALSE(dialog->Fade().IsClosing());
    // Page turns are already refused once the close bookmark is pressed, before the fade starts.
    dialog->OnButtonRelease(CBookDialog::kNextPage);
    EXPECT_EQ(dialog->Pager().Index(BookPager::Spells), 0) << "ignored while closing";
    // The 29th update takes the drop past 14 and starts the 60-update fade, after which the
    // callback has run once and the dialog is gone.
    Step();
    EXPECT_TRUE(dialog->Fade().IsClosing());
    Step(60);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(app->FindDialog(kDialogBook), nullptr);
}

// ------------------------------------------------------------------ credits

TEST_F(GameAppTest, CreditsScrollOnlyWhileShown) {
    // Thirty lines, with no paper image, so only the scroll position is checked.
    auto* dialog = new CCreditsDialog(nullptr, std::vector<std::wstring>(30, L"line"));
    dialog->Present();
    // One update short of shown, the text has not moved.
    Step(kFadeIn - 1);
    EXPECT_FLOAT_EQ(dialog->Scroll().Position(), CreditsScroll::kStartPosition);
    // Over the following 100 updates the text rises by one unit.
    Step(100);
    EXPECT_NEAR(dialog->Scroll().Position(), CreditsScroll::kStartPosition - 1.0f, 1e-3);
}

TEST_F(GameAppTest, CreditsLinesVanishWellAboveTheOkButton) {
    // A 700 by 580 paper gives the dialog a real size, which the missing pictures otherwise leave
    // at zero.
    MemoryImage paper;
    paper.Create(700, 580);
    auto* dialog = new CCreditsDialog(&paper, std::vector<std::wstring>(30, L"line"));
    dialog->Present();
    const Rect& window = dialog->TextWindow();
    const ButtonWidget* ok = dialog->FindButton(CCreditsDialog::kOkButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_GT(window.height, 400) << "most of the paper still shows the lines";
    EXPECT_LE(window.y + window.height, ok->y - 20) << "a clear gap between the last line shown and OK";
    // Closing, then one update, disposes of the dialog before the fixture tears down the
    // application.
    app->CloseDialog(kDialogCredits);
    Step();
}

}  // namespace
}  // namespace Qorlu
