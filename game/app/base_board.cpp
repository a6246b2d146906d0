// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/base_board.h"

#include "game/app/game_app.h"
#include "game/app/json_writer.h"

namespace Qorlu {

CBaseBoard::CBaseBoard(const std::string& path) : path(path), particles(100.0f) { GetScreenFade().StartFadeIn(); }

CBaseBoard::~CBaseBoard() = default;

void CBaseBoard::Update() {
    Widget::Update();
    // Boards animate all the time, and the software cursor above them is
    // redrawn every update: the board beneath must be redrawn with it.
    Invalidate();
    if (gApp && !gApp->IsActive()) return;
    GetScreenFade().Update();
}

void CBaseBoard::Draw(Graphics* /*g*/) { DeferOverlay(kOverlayPriority); }

void CBaseBoard::DrawOverlay(Graphics* g) { GetScreenFade().Draw(g); }

void CBaseBoard::WriteState(JsonWriter& json) const {
    json.Field("path", path);
    json.Field("kind", BoardKindName(GetKind()));
    json.Field("command", command);
    json.Field("fade_state", int(GetScreenFade().GetState()));
    json.Field("fade_alpha", double(GetScreenFade().GetAlpha()));
    json.Field("particle_systems", particles.Count());
}

bool CBaseBoard::FollowCommand(int chosenLevel) {
    if (command.empty() || !GetScreenFade().IsIdle() || !gApp) return false;
    std::optional<BoardTransition> next = TransitionFor(GetKind(), command, chosenLevel);
    if (!next) return false;
    gApp->LoadBoard(next->path, next->checkStartStory);
    return true;
}

}  // namespace Qorlu
