// SPDX-License-Identifier: GPL-3.0-or-later
// The board's part of the simulator's state dump: everything a scenario
// test asks about a running level sits in one "level" object.

#include "framework/widgets/button_widget.h"
#include "game/app/json_writer.h"
#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"

namespace Qorlu {

namespace {

void WriteCounts(JsonWriter& json, std::string_view key, const std::map<std::string, int>& counts) {
    json.Key(key).BeginObject();
    for (const auto& [colour, count] : counts) json.Field(colour, count);
    json.EndObject();
}

void WriteBalls(JsonWriter& json, const std::vector<std::unique_ptr<Ball>>& balls) {
    json.Key("balls").BeginArray();
    for (const auto& ball : balls) {
        json.BeginObject();
        json.Field("kind", ball->kind);
        json.Field("x", double(ball->x));
        json.Field("y", double(ball->y));
        json.Field("magnet", ball->isMagnet);
        json.Key("collectTarget");
        if (ball->HasCollectTarget())
            json.String(ball->collectTarget);
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
}

void WriteBricks(JsonWriter& json, const BrickGrid& grid) {
    json.Key("bricks").BeginArray();
    for (int i = 0; i < grid.Count(); ++i) {
        const Brick& brick = grid.At(i);
        json.BeginObject();
        json.Field("column", brick.Column());
        json.Field("row", brick.RowCode());
        json.Field("x", double(brick.X()));
        json.Field("y", double(brick.Y()));
        json.Field("angle", double(brick.Angle()));
        json.Field("target", double(brick.Target()));
        json.Field("locked", brick.IsLocked());
        json.Field("frozen", brick.IsFrozen());
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void CGameBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Key("level").BeginObject();
    json.Field("path", path);
    json.Field("number", level.LevelNumber());
    json.Field("state", boardState);
    json.Field("gameSpeed", double(gameSpeed));
    json.Field("score", score);
    json.Field("lives", lives);
    json.Field("coinsInRow", coinsInRow);
    json.Field("spawnCount", spawnCount);
    json.Field("playTime", double(playTime));
    WriteBalls(json, balls);
    if (boss) boss->WriteState(json);
    WriteCounts(json, "collected", collectedCount);
    std::map<std::string, int> needed;
    for (const auto& [colour, basket] : baskets) needed[colour] = basket->Needed();
    WriteCounts(json, "needed", needed);
    json.Key("basketOrder").BeginArray();
    for (const std::string& colour : row.order) json.String(colour);
    json.EndArray();
    WriteBricks(json, *grid);
    stalls.WriteState(json);
    dialogs->WriteState(json);

    spells->WriteState(json);
    json.Field("bookButtonDisabled", bookButton && bookButton->disabled);
    json.Key("flyingSpells").BeginArray();
    for (const std::string& name : spells->FlyingSpellNames()) json.String(name);
    json.EndArray();

    hazards->WriteState(json);
    json.Field("paused", paused);
    json.Field("won", IsWon());
    json.Field("lost", IsLost());
    json.EndObject();
}

}  // namespace Qorlu
