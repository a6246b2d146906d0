// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/panel_texts.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/board/side_panel_labels.h"
#include "game/field/board_services.h"
#include "game/field/field.h"
#include "game/levels/level_model.h"

namespace Qorlu {

namespace {

// In each table here the big board's point lies 40 further out than medium's (left on the left
// panel, right on the right one). Small keeps medium's x and differs by about 40 in y.
constexpr SizedPoint kLevelNumber{{57, 576}, {97, 576}, {97, 536}};
// On a boss level the bombs still to drop stand on their bottle.
constexpr SizedPoint kBombsLeft{{743, 558}, {703, 558}, {703, 518}};
constexpr SizedPoint kLives{{95, 150}, {135, 150}, {135, 190}};
constexpr SizedPoint kLifeAnimation{{24, 111}, {64, 111}, {64, 150}};
constexpr SizedPoint kCoinAnimation{{688, 111}, {648, 111}, {648, 150}};
constexpr SizedPoint kScore{{764, 580}, {724, 580}, {724, 540}};
constexpr SizedPoint kCoins{{764, 150}, {724, 150}, {724, 190}};
constexpr SizedPoint kPlayTime{{130, 579}, {170, 579}, {170, 539}};

enum class Align { Centre, Right };

// Centre puts the text's middle on at.x, and Right ends it there: a 40-wide text centred at 100
// starts at 80. The shake is added after that. A null font draws nothing.
void DrawText(Graphics* g, Font* font, const std::wstring& text, FieldPoint at, Align align, FieldPoint shake) {
    if (!font) return;
    const float width = float(font->StringWidth(text));
    const float x = (align == Align::Centre ? at.x - width / 2 : at.x - width) + shake.x;
    font->DrawString(g, x, at.y + shake.y, text, Color::White, g->GetClipRect());
}

// The phase picks a frame by truncation, so 2.7 shows frame 2. A phase below 0 or past the last
// frame draws nothing.
void DrawFrameOf(Graphics* g, const FrameList& frames, float phase, FieldPoint at) {
    if (phase < 0 || phase >= float(frames.size())) return;
    g->DrawImage(frames[size_t(phase)], int(at.x), int(at.y));
}

}  // namespace

PanelTexts::PanelTexts(BoardServices& services, const LevelModel& level, const Field& field)
    : services(services), level(level), field(field) {
    incLifeFrames = services.GetFrames("images/effects/inc_life/inc_life_%.4i", 1, 30);
    decLifeFrames = services.GetFrames("images/effects/dec_life/dec_life_%.4i", 1, 50);
    incCoinFrames = services.GetFrames("images/effects/inc_coin/inc_coin_%.4i", 1, 30);
    const std::wstring name = services.LevelTitle();
    // Only a player's own level has a name here. For the campaign the title stays empty, and Draw
    // takes that as its cue to write the number and the word.
    if (!name.empty())
        title = FitLevelTitle(services.GetFont(BoardFont::Simple), smallerTitleFont, name, kLevelTitleRoom);
}

// Reads the settings on each call, so the board size and modes always follow the model.
void PanelTexts::Draw(Graphics* g, const PanelSlide& slide, FieldPoint shake, float playTime) const {
    const LevelSettings& settings = level.state.settings;
    const BoardSize size = settings.boardSize;
    Font* simple = services.GetFont(BoardFont::Simple);
    Font* big = services.GetFont(BoardFont::SimpleBig);
    Font* med = services.GetFont(BoardFont::SimpleMed);
    // The side panels slide out sideways by slide.side and the bottom panel down by slide.bonus;
    // with every offset at 0 each text sits on its point.
    auto onLeft = [&](FieldPoint p) { return FieldPoint{p.x - slide.side, p.y}; };
    auto onRight = [&](FieldPoint p) { return FieldPoint{p.x + slide.side, p.y}; };
    auto onBottom = [&](FieldPoint p) { return FieldPoint{p.x, p.y + slide.bonus}; };

    if (!settings.survive && !title.text.empty()) {
        DrawText(g, title.font, title.text, onBottom(kLevelTitleAt.At(size)), Align::Centre, shake);
    } else if (!settings.survive) {
        const std::string number = level.LevelNumberText();
        DrawText(g, big, std::wstring(number.begin(), number.end()), onBottom(kLevelNumber.At(size)), Align::Centre,
                 shake);
        DrawText(g, simple, services.GetText(kLevelLabel.text), onBottom(kLevelLabel.at.At(size)), Align::Centre,
                 shake);
    }
    // A boss level stops after the title, so its lives, score and coins are never drawn;
    // DrawBossGoal writes its goal.
    if (settings.boss.HasBoss()) return;
    DrawText(g, simple, services.GetText(kLivesLabel.text), onLeft(kLivesLabel.at.At(size)), Align::Centre, shake);
    const LifeFlashes& flashes = field.Flashes();
    // Lives below zero show as 0.
    DrawText(g, med, std::to_wstring(std::max(0, field.Lives())), onLeft(kLives.At(size)), Align::Right, shake);
    DrawFrameOf(g, incLifeFrames, flashes.gained, onLeft(kLifeAnimation.At(size)));
    DrawFrameOf(g, decLifeFrames, flashes.lost, onLeft(kLifeAnimation.At(size)));
    DrawFrameOf(g, incCoinFrames, flashes.coinGained, onRight(kCoinAnimation.At(size)));
    // The displayed score, truncated to whole points.
    DrawText(g, med, std::to_wstring(int(field.DisplayedScore())), onBottom(kScore.At(size)), Align::Right, shake);
    DrawText(g, simple, services.GetText(kScoreLabel.text), onBottom(kScoreLabel.at.At(size)), Align::Centre, shake);
    DrawText(g, simple, services.GetText(kCoinsLabel.text), onRight(kCoinsLabel.at.At(size)), Align::Centre, shake);
    DrawText(g, med, std::to_wstring(field.CoinsInRow()), onRight(kCoins.At(size)), Align::Right, shake);
    if (settings.survive) {
        const int seconds = int(playTime);
        wchar_t text[32];
        // Minutes and two-digit seconds: 125 seconds gives 2:05.
        std::swprintf(text, 32, L"%i:%.2i", seconds / 60, seconds % 60);
        DrawText(g, med, text, onBottom(kPlayTime.At(size)), Align::Centre, shake);
    }
}

void PanelTexts::DrawBossGoal(Graphics* g) const {
    const BoardSize size = level.state.settings.boardSize;
    DrawText(g, services.GetFont(BoardFont::Simple), services.GetText(kBossGoalLabel.text), kBossGoalLabel.at.At(size),
             Align::Centre, {0, 0});
    // Bombs left, clamped at 0 and centred, with no slide or shake applied, since the caller has
    // already moved the plank.
    DrawText(g, services.GetFont(BoardFont::SimpleMed), std::to_wstring(std::max(0, field.BossBallsLeft())),
             kBombsLeft.At(size), Align::Centre, {0, 0});
}

}  // namespace Qorlu
