// SPDX-License-Identifier: GPL-3.0-or-later
// The board's part of the simulator's state dump: everything a scenario
// test asks about a running level sits in one "level" object.

#include "framework/widgets/button_widget.h"
#include "game/app/json_writer.h"
#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"

namespace Qorlu {

void CGameBoard::WriteState(JsonWriter& json) const {
    CBaseBoard::WriteState(json);
    json.Key("level").BeginObject();
    json.Field("path", path);
    json.Field("number", level.LevelNumber());
    json.Field("state", boardState);
    json.Field("gameSpeed", double(speed.Value()));
    json.Field("score", field->Score());
    json.Field("lives", field->Lives());
    json.Field("coinsInRow", field->CoinsInRow());
    json.Field("spawnCount", spawner->Count());
    json.Field("playTime", double(playTime));
    field->WriteBalls(json);
    if (boss) boss->WriteState(json);
    field->WriteRowAndBricks(json);
    dialogs->WriteState(json);

    spells->WriteState(json);
    json.Field("bookButtonDisabled", sideButtons.BookDisabled());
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
