// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/game_board.h"

#include <optional>

#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/board_kind.h"
#include "game/board/boss_host_adapter.h"
#include "game/board/celebration.h"
#include "game/board/dialog_host_adapter.h"
#include "game/board/game_board_field_events.h"
#include "game/board/hazard_host_adapter.h"
#include "game/board/panel_texts.h"
#include "game/board/spawn_host_adapter.h"
#include "game/board/spell_host_adapter.h"
#include "game/bosses/boss_factory.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/levels/spawn_rates.h"
#include "game/physics/death_line.h"
#include "game/spells/overlay_pictures.h"

namespace Qorlu {

namespace {

// A boss without "boss_hp" keeps its own default.
constexpr float kDefaultBossHitPoints = 25.0f;

}  // namespace

// Members are built in declaration order, so level exists before lesson reads IntroducesBees. The
// lesson counts as the first level only for a Game origin whose path equals kFirstLevelPath.
CGameBoard::CGameBoard(const std::string& path, BoardServices& services, LevelOrigin origin)
    : CBaseBoard(path),
      services(services),
      level(path, services.Difficulty(), origin),
      lesson(origin == LevelOrigin::Game && path == kFirstLevelPath, level.IntroducesBees()),
      outcome(services, level, *this),
      slides(services),
      sideButtons(services, level),
      missHint(services) {
    // The dialogs are made first because the spell and boss adapters below take *dialogs.
    dialogs = std::make_unique<CLevelDialogs>(std::make_unique<DialogHostAdapter>(*this, services));

    // The board size and the survive flag are read before the settings are loaded, since survive
    // chooses how they are loaded. Either way the music cues are kept until InitBoard.
    level.ReadBoardSize();
    level.ReadSurvive();
    LevelSettings& settings = level.state.settings;
    if (settings.survive) {
        musicCues = level.LoadStep(true);
        level.ApplySurvivalNeeds();
    } else {
        musicCues = level.LoadLevelSettings();
    }
    SetDeathLineForLevel(level.IsLagoon());
    // Only a boss level passes hit points, falling back to 25 when the level names none. Other
    // levels pass an empty optional.
    std::optional<float> bossHitPoints;
    if (settings.boss.HasBoss()) bossHitPoints = settings.boss.hitPoints.value_or(kDefaultBossHitPoints);
    level.ComputeSpawnRates(TotalNeeded(settings.needBalls), bossHitPoints);
    // The spells must exist before the field, because the field calls BuildSlots on them with its
    // world during construction.
    spells = std::make_unique<LevelSpells>(std::make_unique<SpellHostAdapter>(*this, *dialogs), services, particles);
    fieldEvents = std::make_unique<FieldEventsOfBoard>(*this);
    field = std::make_unique<Field>(level, services, particles, *fieldEvents,
                                    [this](PhysWorld& world) { spells->BuildSlots(world); });
    // The celebration, boss and spawner all work on the field, so they come after it.
    celebration = std::make_unique<Celebration>(services, *field);
    boss = CreateBoss(settings.boss, std::make_unique<BossHostAdapter>(*this, services, *dialogs));
    spawner =
        std::make_unique<BallSpawner>(level, *field, std::make_unique<SpawnHostAdapter>(*this), lesson.IsFirstLevel());
    spells->FillSlots();

    banners = std::make_unique<LevelBanners>(services, particles);

    // Two frame layouts, the static one and the sliding one, differing only in the last flag.
    staticFrame = FrameParts(Size(), IsBossLevel(), IsSurvival(), false);
    slidingFrame = FrameParts(Size(), IsBossLevel(), IsSurvival(), true);
    // LoadPictures needs the field and the spells, since PanelTexts reads the field.
    LoadPictures();
    hazards = std::make_unique<CHazards>(std::make_unique<HazardHostAdapter>(*this, services));
}

// If the board is still attached, its buttons are taken off the manager before members are
// destroyed.
CGameBoard::~CGameBoard() {
    if (manager) OnDetached(manager);
}

void CGameBoard::LoadPictures() {
    // The backdrop is named by the level's background setting under the menu parts folder.
    backdrop = services.GetImage("images/mainmenu/menuparts/" + level.state.settings.background);
    panelTexts = std::make_unique<PanelTexts>(services, level, *field);
    spells->LoadPictures();
    // The frame and the overlays are drawn by name, and balls of any kind
    // may come: asked for now, their pictures are decoded as the level is
    // built rather than in the middle of a frame.
    for (const std::vector<FramePart>* frame : {&staticFrame, &slidingFrame})
        for (const FramePart& part : *frame) services.GetImage(part.image);
    for (const std::string& path : AllBallPicturePaths()) services.GetImage(path);
    for (const char* path :
         {OverlayPicture::kCollectAll, OverlayPicture::kSpecialSpellText, OverlayPicture::kHintFrame})
        services.GetImage(path);
}

// The cues chosen at construction play only once the board is initialised.
void CGameBoard::InitBoard() { ApplyMusicCues(musicCues); }

// The main music plays only with playMain and a non-empty name, and the second music only when the
// level sets one. Stop ends the second music whatever the level sets.
void CGameBoard::ApplyMusicCues(const MusicCues& cues) {
    const LevelSettings& settings = level.state.settings;
    if (cues.playMain && !settings.music.empty()) services.PlayMusic(settings.music);
    if (cues.second == SecondMusic::Play && settings.music2) services.PlayMusic2(*settings.music2);
    if (cues.second == SecondMusic::Stop) services.StopMusic2();
}

// The base attach runs first, then the spell panel's buttons and the side buttons are added.
void CGameBoard::OnAttached(WidgetManager* m) {
    CBaseBoard::OnAttached(m);
    spells->AddPanelButtons(*m, this);

    sideButtons.Attach(*m, this);
}

// Detaching runs in reverse: the spell buttons are taken from the spells and discarded, then the
// side buttons go, and the base detach comes last.
void CGameBoard::OnDetached(WidgetManager* m) {
    for (auto& button : spells->TakePanelButtons()) DiscardButton(*m, services, button);
    sideButtons.Detach(*m);
    CBaseBoard::OnDetached(m);
}

}  // namespace Qorlu
