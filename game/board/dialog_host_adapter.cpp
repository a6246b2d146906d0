// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/dialog_host_adapter.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_ids.h"
#include "game/board/game_board.h"
#include "game/board/side_panel_labels.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

// The extra-life animation has ended once its phase reaches this.
constexpr float kExtraLifeEnd = 30.0f;

}  // namespace

// The board state crosses the dialog interface as an int. SetBoardState casts it back, so it must
// be a BoardState value.
int DialogHostAdapter::BoardState() const { return board.State(); }

void DialogHostAdapter::SetBoardState(int state) { board.SetBoardState(static_cast<::Qorlu::BoardState>(state)); }

void DialogHostAdapter::ShowPointer() { services.SetCursor(kCursorPointer); }

// FindBrickNear returns a negative index when no brick lies within reach.
bool DialogHostAdapter::IsBrickNear(float x, float y, float reach) const {
    return board.GetField().Grid().FindBrickNear(x, y, reach) >= 0;
}

void DialogHostAdapter::ClickBrick(float x, float y) { board.GetField().ClickBrick(x, y); }

void DialogHostAdapter::RunPlayTick() { board.PlayTick(); }

// Redraws the brick nearest (x, y) within 25, then adds "images/brick" over it in white with the
// given alpha, blended additively. The overlay is centred on the brick and rotated by the negated
// brick angle. With no brick nothing is drawn; with no image or alpha <= 0 only the plain brick is
// drawn. PushState and PopState keep the colour and draw mode from leaking into later drawing.
void DialogHostAdapter::DrawBrickHighlighted(Graphics* g, float x, float y, int alpha) {
    BrickGrid& grid = board.GetField().Grid();
    const int index = grid.FindBrickNear(x, y, 25.0f);
    if (index < 0) return;
    const Brick& brick = grid.At(index);
    brick.Draw(g, BrickDrawContext{});
    Image* image = services.GetImage("images/brick");
    if (!image || alpha <= 0) return;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetDrawMode(DRAWMODE_ADDITIVE);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImageRotatedF(image, brick.X() - image->GetWidth() / 2.0f, brick.Y() - image->GetHeight() / 2.0f,
                         -brick.Angle());
    g->PopState();
}

bool DialogHostAdapter::IsTutorialLevel() const { return board.Lesson().IsFirstLevel(); }

TutorialStage DialogHostAdapter::CurrentTutorialStage() const { return board.Lesson().Stage(); }

void DialogHostAdapter::SetTutorialStage(TutorialStage stage) { board.Lesson().SetStage(stage); }

int DialogHostAdapter::BallCount() const { return int(board.GetField().Balls().size()); }

// Gives 0 on an empty field, otherwise the y of the first ball in the field's list.
float DialogHostAdapter::FirstBallY() const {
    const Field& field = board.GetField();
    return field.IsEmpty() ? 0.0f : field.Balls().front()->y;
}

int DialogHostAdapter::FloatingTextCount() const { return int(board.GetField().FloatingTexts().size()); }

int DialogHostAdapter::Lives() const { return board.GetField().Lives(); }

// The gained-life phase counts up to 30, and until it gets there the extra-life animation still
// shows.
bool DialogHostAdapter::ExtraLifeShowing() const { return board.GetField().Flashes().gained < kExtraLifeEnd; }

// Any button number outside the panel counts as disabled, and SpellButtonRect gives an empty Rect
// for it.
bool DialogHostAdapter::IsSpellButtonDisabled(int button) const {
    SpellPanel& panel = board.Spells().Panel();
    return button < 0 || button >= panel.Count() || panel.Button(button).disabled;
}

Rect DialogHostAdapter::SpellButtonRect(int button) const {
    SpellPanel& panel = board.Spells().Panel();
    if (button < 0 || button >= panel.Count()) return Rect();
    const ButtonWidget& widget = panel.Button(button);
    return Rect(widget.x, widget.y, widget.width, widget.height);
}

// The tooltip counts as shown while its alpha is above zero, which includes while it fades.
bool DialogHostAdapter::SpellTooltipShown() const { return board.Spells().Tip().Alpha() > 0; }

// True when either the win dialog or the lose dialog is open.
bool DialogHostAdapter::ResultDialogOpen() const {
    return services.IsDialogOpen(kDialogWin) || services.IsDialogOpen(kDialogLose);
}

// The board has no bees of its own yet: they come with the hazards.
bool DialogHostAdapter::BeesFlying() const { return !board.Hazards().Bees().empty(); }

// A bee counts as on screen when its x lies strictly between 0 and 800. Its y is not checked.
bool DialogHostAdapter::BeeOnScreen() const {
    for (const auto& bee : board.Hazards().Bees())
        if (bee->X() > 0 && bee->X() < 800) return true;
    return false;
}

// Reports whether the lesson's bee hint has been shown.
bool DialogHostAdapter::LevelThreeFlag() const { return board.Lesson().BeeHintShown(); }

float DialogHostAdapter::MissHint() const { return board.MissHint(); }

float DialogHostAdapter::FieldFoot() const { return board.GetField().Row().FootLine(); }

// The x of the level title's place for this board size.
float DialogHostAdapter::PlankMiddle() const { return kLevelTitleAt.At(board.Level().state.settings.boardSize).x; }

void DialogHostAdapter::ScheduleSlotSpell(int slot, const std::string& spell, float delay) {
    board.Spells().ScheduleSlotSpell(slot, spell, delay);
}

void DialogHostAdapter::FlashSlots() {
    for (const auto& slot : board.Spells().Slots()) slot->Flash();
}

void DialogHostAdapter::RevealSpellPanel() { board.Spells().Panel().FadeIn(); }

// Sets the ball timer to timeBetweenBalls minus seconds. For example, with an interval of 3 and
// seconds 1 the timer becomes 2.
void DialogHostAdapter::DelayNextBall(float seconds) {
    LevelState& state = board.Level().state;
    state.ballTimer = state.settings.timeBetweenBalls - seconds;
}

void DialogHostAdapter::FinishLevel() { board.FinishLevel(); }

}  // namespace Qorlu
