// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level board attached to a widget manager, so that its spell panel
// exists, on a level file written for the test: nothing spawns on its own,
// and the test places balls, spells and locks itself.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/widgets/button_widget.h"
#include "game/physics/phys_body.h"
#include "tests/framework/widgets/widget_test_support.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {

class SpellServices : public RecordingServices {
public:
    int MouseX() override { return mouseX; }
    int MouseY() override { return mouseY; }
    void SetCursor(int cursor) override { cursors.push_back(cursor); }
    std::wstring DeveloperName() override { return developerName; }
    // The group text of the collections carries the group's size.
    std::wstring GetText(int id) override { return id == 41 ? L"%i in a row" : RecordingServices::GetText(id); }
    int LastCursor() const { return cursors.empty() ? -1 : cursors.back(); }
    int CountSound(int id) const {
        int n = 0;
        for (int s : sounds) n += s == id;
        return n;
    }

    int mouseX = -1, mouseY = -1;
    std::vector<int> cursors;
    std::wstring developerName;
};

// The level's own attributes and child elements go inside <level>.
inline std::string LevelXml(const std::string& attributes, const std::string& children) {
    return "<level bonus_count=\"0\" time_between_balls=\"1000\" " + attributes + ">" + children +
           "<NeedBalls><b color=\"red\" count=\"5\"/><b color=\"green\" count=\"5\"/>"
           "<b color=\"blue\" count=\"5\"/><b color=\"yellow\" count=\"5\"/></NeedBalls></level>";
}

class SpellBoard {
public:
    explicit SpellBoard(const std::string& xml, const std::string& number = "95") {
        folder = std::filesystem::temp_directory_path() / ("qorlu_spells_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / ("level_" + number + ".xml")).string();
        std::ofstream(path) << xml;
        SeedRand(1);
        board = std::make_unique<CGameBoard>(path, services);
        board->InitBoard();
        manager.AddChild(board.get());
    }
    ~SpellBoard() {
        manager.RemoveChild(board.get());
        board.reset();
        while (!GetScreenFade().IsIdle()) GetScreenFade().Update();
        std::filesystem::remove_all(folder);
    }

    void Run(int updates) {
        for (int i = 0; i < updates; ++i) board->Update();
    }
    bool RunUntil(const std::function<bool()>& pred, int maxUpdates) {
        for (int i = 0; i < maxUpdates; ++i) {
            if (pred()) return true;
            board->Update();
        }
        return pred();
    }
    bool ReachPlay() {
        return RunUntil([&] { return board->State() == kStatePlay; }, 3000);
    }
    // A spell in panel button i, faded in and ready to cast.
    void GiveSpell(const std::string& name, int button) {
        board->Spells().PutSpellInPanel(name, button);
        board->Spells().Panel().Button(button).opacity = 255.0f;
    }
    // The ball touching the ledge of slot i (0-based), its centre `below`
    // px under the contact point.
    void Touch(Ball& ball, int slot, float below = -5.0f) {
        ContactInfo contact{
            BodyRef{ball.Body(), ShapeRef(nullptr)},
            BodyRef{const_cast<PhysBody*>(board->Spells().Slots()[size_t(slot)]->Body()), ShapeRef(nullptr)}};
        const PhysVec at = ball.Body()->Position();
        contact.points[0] = {at.x, at.y - below};
        contact.pointCount = 1;
        board->GetField().OnContact(contact);
    }
    int TextCount(const std::wstring& text) const {
        int n = 0;
        for (const FloatingText& t : board->GetField().FloatingTexts()) n += t.Text() == text;
        return n;
    }

    SpellServices services;
    Testing::FakeHost host;
    WidgetManager manager{&host};
    std::unique_ptr<CGameBoard> board;

private:
    std::filesystem::path folder;
    std::string path;
};

}  // namespace Qorlu::test
