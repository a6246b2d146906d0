// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/game_board.h"

#include "framework/graphics/image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/board_kind.h"
#include "game/board/boss_host_adapter.h"
#include "game/board/dialog_host_adapter.h"
#include "game/board/hazard_host_adapter.h"
#include "game/board/spell_host_adapter.h"
#include "game/bosses/boss_factory.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/effect_particles.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/spawn_rates.h"
#include "game/physics/board_geometry.h"
#include "game/physics/death_line.h"
#include "game/physics/phys_world.h"
#include "game/spells/overlay_pictures.h"

namespace Qorlu {

namespace {

// A boss without "boss_hp" keeps its own default.
constexpr float kDefaultBossHitPoints = 25.0f;
constexpr int kRedSmokeCount = 4;
constexpr int kFireCount = 12;
const char* const kBasketColours[] = {BallKind::Red, BallKind::Green, BallKind::Blue, BallKind::Yellow};

}  // namespace

float& VanishTimer() {
    static float timer = 0.3f;
    return timer;
}

CGameBoard::CGameBoard(const std::string& path, BoardServices& services)
    : CBaseBoard(path), services(services), level(path, services.Difficulty()) {
    isTutorial = path == kFirstLevelPath;
    dialogs = std::make_unique<CLevelDialogs>(std::make_unique<DialogHostAdapter>(*this, services));
    wasCompleted = services.IsLevelDone(level.LevelNumber());
    levelThreeFlag = level.IntroducesBees();
    SetDeathLineForLevel(level.LevelNumberText());

    level.ReadBoardSize();
    level.ReadSurvive();
    BuildWorld();
    spells = std::make_unique<LevelSpells>(std::make_unique<SpellHostAdapter>(*this), services, particles);
    dropPoints = DropPoints(Size());
    tubes = MakeTubes(services.GetImage("images/tube"));
    BuildBrickGrid();

    LevelSettings& settings = level.state.settings;
    if (settings.survive) {
        musicCues = level.LoadStep(true);
        level.ApplySurvivalNeeds();
    } else {
        musicCues = level.LoadLevelSettings();
    }
    std::optional<float> bossHitPoints;
    if (settings.boss.HasBoss()) bossHitPoints = settings.boss.hitPoints.value_or(kDefaultBossHitPoints);
    level.ComputeSpawnRates(TotalNeeded(settings.needBalls), bossHitPoints);
    bossBallsLeft = settings.boss.ballsLeft;
    grid->AddLocks(settings.lockedBricks);
    grid->StartFrozenLines(settings.frozenLines);
    row = BasketRow(Size(), settings.needBalls);
    if (!settings.boss.HasBoss()) BuildBaskets();
    boss = CreateBoss(settings.boss, std::make_unique<BossHostAdapter>(*this, services));
    spells->FillSlots();

    const Banners& banners = services.GetBanners();
    startBanner = std::make_unique<Banner>(BannerKind::Start, banners.start, banners.bannerY, services, particles);
    winBanner = std::make_unique<Banner>(BannerKind::Win, banners.win, banners.bannerY, services, particles);

    staticFrame = FrameParts(Size(), IsBossLevel(), IsSurvival(), false);
    slidingFrame = FrameParts(Size(), IsBossLevel(), IsSurvival(), true);
    LoadPictures();
    hazards = std::make_unique<CHazards>(std::make_unique<HazardHostAdapter>(*this, services));
}

CGameBoard::~CGameBoard() {
    // Balls and bricks release their bodies into the world, so they go first.
    balls.clear();
    grid.reset();
    if (manager) OnDetached(manager);
}

void CGameBoard::BuildWorld() {
    const GameSettings& settings = GetGameSettings();
    world = std::make_unique<PhysWorld>(this);
    world->SetIterations(10);
    world->SetSubSteps(1);
    world->ResizeStaticIndex(40, 1000);
    world->SetDamping(settings.damping);
    BuildWalls(*world, Size(), settings.elasticity, settings.friction);
}

void CGameBoard::BuildBaskets() {
    const LevelSettings& settings = level.state.settings;
    for (const char* colour : kBasketColours) {
        int needed = 10;
        auto it = settings.needBalls.find(colour);
        if (it != settings.needBalls.end()) needed = it->second;
        baskets[colour] = std::make_unique<Basket>(colour, needed, services);
    }
}

void CGameBoard::LoadPictures() {
    backdrop = services.GetImage("images/mainmenu/menuparts/" + level.state.settings.background);
    lostLifeText = services.GetImage("images/effects/wow_text/death_text");
    incLifeFrames = services.GetFrames("images/effects/inc_life/inc_life_%.4i", 1, 30);
    decLifeFrames = services.GetFrames("images/effects/dec_life/dec_life_%.4i", 1, 50);
    incCoinFrames = services.GetFrames("images/effects/inc_coin/inc_coin_%.4i", 1, 30);
    spells->LoadPictures();
    for (int i = 0; i < kRedSmokeCount; ++i) redSmoke.push_back(NewOwnedParticleSystem("red_smoke", -100, -100));
    for (int i = 0; i < kFireCount; ++i) fires.push_back(NewOwnedParticleSystem("fire", -100, -100));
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

void CGameBoard::InitBoard() { ApplyMusicCues(musicCues); }

void CGameBoard::ApplyMusicCues(const MusicCues& cues) {
    const LevelSettings& settings = level.state.settings;
    if (cues.playMain && !settings.music.empty()) services.PlayMusic(settings.music);
    if (cues.second == SecondMusic::Play && settings.music2) services.PlayMusic2(*settings.music2);
    if (cues.second == SecondMusic::Stop) services.StopMusic2();
}

void CGameBoard::OnAttached(WidgetManager* m) {
    CBaseBoard::OnAttached(m);
    spells->AddPanelButtons(*m, this);

    menuButton = std::make_unique<ButtonWidget>(kMenuButtonId, this);
    menuButton->buttonImage = services.GetImage("images/mainmenu/gui/part_10_menu");
    menuButton->overImage = services.GetImage("images/mainmenu/gui/part_10_menu_over");
    menuButton->downImage = services.GetImage("images/mainmenu/gui/part_10_menu_clicked");
    bookButton = std::make_unique<ButtonWidget>(kBookButtonId, this);
    bookButton->buttonImage = services.GetImage("images/mainmenu/gui/part_11_book");
    bookButton->overImage = services.GetImage("images/mainmenu/gui/part_11_book_over");
    bookButton->downImage = services.GetImage("images/mainmenu/gui/part_11_book_clicked");
    bookButton->disabledImage = services.GetImage("images/mainmenu/gui/part_11_book_disabled");
    for (ButtonWidget* b : {menuButton.get(), bookButton.get()}) {
        const Image* img = b->buttonImage;
        b->SetBounds(b == menuButton.get() ? 850 : -200, b == menuButton.get() ? 4 : 5, img ? img->GetWidth() : 0,
                     img ? img->GetHeight() : 0);
        m->AddChild(b);
    }
}

void CGameBoard::OnDetached(WidgetManager* m) {
    auto discard = [&](std::unique_ptr<ButtonWidget>& button) {
        if (!button) return;
        if (button->manager) m->RemoveChild(button.get());
        services.DiscardWidget(button.release());
    };
    for (auto& button : spells->TakePanelButtons()) discard(button);
    discard(menuButton);
    discard(bookButton);
    CBaseBoard::OnDetached(m);
}

Ball* CGameBoard::AddBall(float x, float y, const std::string& kind) {
    balls.push_back(std::make_unique<Ball>(*world, x, y, kind, services, GlobalLevelTimings()));
    Ball* ball = balls.back().get();
    if (ball->Body()) ballsByBody[ball->Body()] = ball;
    return ball;
}

Ball* CGameBoard::FindBall(const PhysBody* body) const {
    if (!body) return nullptr;
    const auto found = ballsByBody.find(body);
    if (found == ballsByBody.end() || found->second->Body() != body) return nullptr;
    return found->second;
}

void CGameBoard::DeleteBall(size_t index) {
    if (index >= balls.size()) return;
    const Ball* gone = balls[index].get();
    std::erase_if(ballsByBody, [gone](const auto& entry) { return entry.second == gone; });
    balls.erase(balls.begin() + long(index));
}

// The fresh ball's contacts must find it like any other's, and the old
// ball's entry must not outlive it.
void CGameBoard::ReplaceBall(size_t index, std::unique_ptr<Ball> fresh) {
    const Ball* gone = balls[index].get();
    std::erase_if(ballsByBody, [gone](const auto& entry) { return entry.second == gone; });
    balls[index] = std::move(fresh);
    if (Ball* ball = balls[index].get(); ball->Body()) ballsByBody[ball->Body()] = ball;
}

int CGameBoard::Collected(const std::string& kind) const {
    auto it = collectedCount.find(kind);
    return it == collectedCount.end() ? 0 : it->second;
}

void CGameBoard::PlayEffect(const std::string& name, float x, float y) { CreateParticleSystem(particles, name, x, y); }

void CGameBoard::AddFloatingText(float x, float y, const std::wstring& text, float startTime) {
    floatingTexts.emplace_back(x, y, text, startTime);
}

float CGameBoard::CollectTargetX(const std::string& colour) {
    return row.BasketX(colour) + BasketRow::kBasketWidth / 2;
}

void CGameBoard::FlipBrickByMagnet(int brickIndex) { grid->Flip(brickIndex); }

void CGameBoard::BuildBrickGrid() {
    grid = std::make_unique<BrickGrid>(*world, services, *this, particles, Size(), level.LevelNumberText(),
                                       GetGameSettings(), GlobalLevelTimings());
}

FieldPoint CGameBoard::BrickPosition(int index) const {
    if (!HasBrick(index)) return {};
    return {grid->At(index).X(), grid->At(index).Y()};
}

void CGameBoard::OnLockOpenSettled(int brick) {
    (void)brick;
    spells->OnLockOpenSettled();
}

void CGameBoard::OnIceBroken(int brick) {
    if (IsBossLevel() || !HasBrick(brick)) return;
    score += Brick::kIceBreakPoints;
    const FieldPoint p = BrickPosition(brick);
    AddFloatingText(p.x, p.y, std::to_wstring(Brick::kIceBreakPoints));
}

}  // namespace Qorlu
