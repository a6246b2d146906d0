// SPDX-License-Identifier: GPL-3.0-or-later
// The menu and book buttons ride on the side panels, at the places of the
// board's size, and leave the screen with the level.

#include "game/board/side_buttons.h"

#include <gtest/gtest.h>

#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/levels/level_model.h"
#include "tests/framework/widgets/widget_test_support.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

// Keeps the buttons in the order they joined: the menu's, then the book's.
class JoiningManager : public WidgetManager {
public:
    using WidgetManager::WidgetManager;
    void AddChild(Widget* w) override {
        joined.push_back(w);
        WidgetManager::AddChild(w);
    }
    std::vector<Widget*> joined;
};

TEST(SideButtons, RideOnTheSidePanelsAtTheirBoardsPlaces) {
    struct Case {
        const char* level;
        float offset;
        FieldPoint shake;
        Point menu, book;
    };
    const Case cases[] = {
        {"level_92.xml", 0, {0, 0}, {684, 4}, {23, 5}},
        {"level_92.xml", 100, {0, 0}, {784, 4}, {-77, 5}},
        {"level_92.xml", 0, {3, -2}, {687, 2}, {26, 3}},
        {"level_93.xml", 0, {0, 0}, {644, 4}, {63, 5}},  // medium
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.level) + " offset " + std::to_string(tc.offset));
        RecordingServices services;
        LevelModel level(LevelFile(tc.level), 1);
        level.ReadBoardSize();
        Testing::FakeHost host;
        JoiningManager manager(&host);
        SideButtons buttons(services, level);
        buttons.Attach(manager, nullptr);
        ASSERT_EQ(manager.joined.size(), 2u);
        buttons.Place(tc.offset, tc.shake);
        EXPECT_EQ(manager.joined[0]->GetBounds().x, tc.menu.x);
        EXPECT_EQ(manager.joined[0]->GetBounds().y, tc.menu.y);
        EXPECT_EQ(manager.joined[1]->GetBounds().x, tc.book.x);
        EXPECT_EQ(manager.joined[1]->GetBounds().y, tc.book.y);
        EXPECT_FALSE(buttons.BookDisabled());
        buttons.Detach(manager);
        EXPECT_FALSE(manager.HasChild(manager.joined[0]));
        EXPECT_FALSE(manager.HasChild(manager.joined[1]));
    }
}

}  // namespace
}  // namespace Qorlu::test
