// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "board_view.h"
#include "framework/app/app_message.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "framework/pak/pak.h"
#include "framework/platform/headless_backend.h"
#include "framework/util/atomic_file.h"
#include "framework/util/codepage.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/board_kind.h"
#include "game/app/json_writer.h"
#include "game/assembly/board_factory.h"
#include "game/assembly/player_level_board.h"
#include "game/board/game_board.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/load_screen_board.h"

namespace Qorlu {

namespace {

constexpr const wchar_t* kDefaultPlayer = L"Player";
// The result dialog gets this long to count up and record the level before
// an automatically played run ends.
constexpr long kAfterResultMs = 3000;

// The field counts a ball lost with no life left as its lives falling to
// -1, which loses the level: no life was left to lose.
int LivesLeft(const CGameBoard& board) { return std::max(board.GetField().Lives(), 0); }

}  // namespace

SimApp::SimApp(HeadlessBackend* backend, std::vector<SimAction> actions, SimOptions options,
               std::shared_ptr<WorkshopSessionSource> workshopSource)
    : CGameApp(GameBoardFactory(workshopSource)),
      backend(backend),
      actions(std::move(actions)),
      options(std::move(options)),
      workshop(std::move(workshopSource)) {
    scriptRunning = this->options.levelPath.empty() && this->options.myLevel.empty();
}

// The level starts where the player could first leave the load screen, with
// every picture preloaded as in the game.
void SimApp::OnLoadingDone() {
    if (options.campaign) {
        // A new player on the world map, as after the start story.
        UsePlayer();
        if (options.difficulty >= 0) SetDifficulty(options.difficulty);
        LoadBoard(kMapPath, false);
        scriptStartUpdate = updateCount;
        scriptRunning = true;
        return;
    }
    if (options.levelPath.empty() && options.myLevel.empty()) {
        CGameApp::OnLoadingDone();
        return;
    }
    const bool started =
        options.myLevel.empty()
            ? StartLevel(options.levelPath)
            : StartPlayerLevel(options.myLevel, options.difficulty < 0 ? 1 : options.difficulty, kMainMenuPath);
    if (!started) {
        failed = true;
        Shutdown();
        return;
    }
    scriptStartUpdate = updateCount;
    scriptRunning = true;
}

bool SimApp::IsLevelFile(const std::string& path) {
    if (BoardKindOf(path) == BoardKind::Level && FileExists(path)) return true;
    std::fprintf(stderr, "qorlu-sim: %s is not a level file\n", path.c_str());
    return false;
}

bool SimApp::LevelUsable() const {
    if (!options.myLevel.empty()) return IsPlayerLevel(options.myLevel);
    return options.levelPath.empty() || IsLevelFile(options.levelPath);
}

bool SimApp::IsPlayerLevel(const std::string& name) const {
    const LevelLibrary& library = workshop->Get().Library();
    if (library.Has(name)) return true;
    std::fprintf(stderr, "qorlu-sim: %s holds no level \"%s\"\n", library.Folder().c_str(), name.c_str());
    return false;
}

bool SimApp::StartPlayerLevel(const std::string& name, int difficulty, const std::string& returnPath) {
    if (!IsPlayerLevel(name)) return false;
    while (!dialogMap.empty()) CloseDialog(dialogMap.begin()->first, true, true);
    UsePlayer();
    WorkshopSession& session = workshop->Get();
    const std::string file = session.Library().PathOf(name);
    session.RequestPlay({name, file, difficulty, returnPath});
    LoadBoard(file, false);
    return true;
}

std::string SimApp::ReturnPath() const {
    const CBaseBoard* board = CurrentBoard();
    if (!board || board->GetKind() == BoardKind::LoadScreen || board->GetKind() == BoardKind::Level)
        return kMainMenuPath;
    return board->GetPath();
}

bool SimApp::StartLevel(const std::string& path) {
    if (!IsLevelFile(path)) return false;
    // Result and option dialogs answer to the board they came from, which
    // is about to go.
    while (!dialogMap.empty()) CloseDialog(dialogMap.begin()->first, true, true);
    UsePlayer();
    if (options.difficulty >= 0) SetDifficulty(options.difficulty);
    LoadBoard(path, false);
    return true;
}

bool SimApp::OpenScreen(const std::string& path) {
    if (BoardKindOf(path) == BoardKind::Level) {
        std::fprintf(stderr, "qorlu-sim: %s is not a screen\n", path.c_str());
        return false;
    }
    while (!dialogMap.empty()) CloseDialog(dialogMap.begin()->first, true, true);
    UsePlayer();
    LoadBoard(path, false);
    return true;
}

void SimApp::UsePlayer() {
    ProfileManager& profiles = Profiles();
    std::wstring name = options.playerName;
    if (name.empty()) {
        if (profiles.ActiveProfile()) return;
        name = kDefaultPlayer;
    }
    if (profiles.NameExists(name))
        profiles.SetActiveUser(name);
    else
        profiles.AddProfile(name);
}

void SimApp::SetDifficulty(int difficulty) {
    ProfileManager& profiles = Profiles();
    // The profile offers only a ring of three steps.
    for (int step = 0; step < 3 && profiles.ActiveProfile() && profiles.ActiveProfile()->difficulty != difficulty;
         ++step)
        profiles.NextDifficulty();
}

void SimApp::UpdateFrame() {
    CGameApp::UpdateFrame();
    if (options.startupReport) WatchStartup();
    while (scriptRunning && next < actions.size() && actions[next].timeMs <= GameTimeMs()) Perform(actions[next++]);
    if (options.campaign && scriptRunning)
        Campaign();
    else if (options.autoplay && scriptRunning)
        Autoplay();
    if (options.limitUpdates > 0 && updateCount >= options.limitUpdates) Shutdown();
}

bool SimApp::DrawFrame() {
    const int every = options.drawEvery;
    if (every == 1 || (every > 1 && updateCount % every == 0)) {
        const bool presented = CGameApp::DrawFrame();
        if (presented && options.startupReport && !firstPicture) firstPicture = StartupNow();
        return presented;
    }
    // The skipped frame's widgets stay marked dirty, so the next drawing
    // brings every one of them up to date.
    hasPendingDraw = false;
    return false;
}

// A returning player's start: a key at the first update, then waiting for
// the button.
void SimApp::WatchStartup() {
    auto* screen = dynamic_cast<CLoadScreen*>(CurrentBoard());
    if (!screen) return;
    if (!screen->IntroSkipped()) {
        backend->InjectMessage(AppMessage::KeyDown(' '));
        backend->InjectMessage(AppMessage::KeyUp(' '));
    }
    if (screen->IsContinueShown() && !clickable) {
        clickable = StartupNow();
        Shutdown();
    }
}

std::string SimApp::StartupReport() const {
    if (!firstPicture || !clickable) return {};
    char loading[64];
    std::snprintf(loading, sizeof loading, "; the loading thread's cpu %.0f ms", Loading().CpuSeconds() * 1e3);
    return "first picture after " + Describe(*firstPicture) + "; \"Click to play\" clickable after " +
           Describe(*clickable) + loading;
}

void SimApp::Autoplay() {
    auto* board = dynamic_cast<CGameBoard*>(CurrentBoard());
    if (!board) return;
    // A new board may be built where the last one was freed, so a board
    // that has a result behind it but is neither won nor lost is new too
    // (or the same level restarted).
    const bool freshBoard = outcome && !board->IsWon() && !board->IsLost();
    if (board != playedBoard || freshBoard) {
        playedBoard = board;
        autoplayer = std::make_unique<Autoplayer>(options.skill);
        levelStartMs = GameTimeMs();
        const Profile* player = Profiles().ActiveProfile();
        // A player's own level is played on the difficulty asked for; any
        // other at the profile's, or a new profile's when there is none.
        if (const auto* own = dynamic_cast<const CPlayerLevelBoard*>(board))
            levelDifficulty = own->Play().difficulty;
        else
            levelDifficulty = player ? player->difficulty : Profile().difficulty;
        outcome.reset();
        lastLives = LivesLeft(*board);
        livesLost = 0;
    }
    if (LivesLeft(*board) < lastLives) livesLost += lastLives - LivesLeft(*board);
    lastLives = LivesLeft(*board);
    if (outcome) {
        if (GameTimeMs() - outcomeMs < kAfterResultMs) return;
        if (options.campaign)
            AnswerResult();
        else
            Shutdown();
        return;
    }
    if (board->IsWon() || board->IsLost()) {
        outcome = AutoplayOutcome{board->IsWon(), double(GameTimeMs() - levelStartMs) / 1000.0, LivesLeft(*board),
                                  board->GetField().Score(), livesLost};
        outcomeMs = GameTimeMs();
        if (options.campaign) ReportLevel(*board);
        return;
    }
    if (const auto click = autoplayer->Decide(SeeBoard(*board, GameTimeMs()))) Click(click->x, click->y, false);
}

void SimApp::Click(int x, int y, bool right) {
    const MouseButton button = right ? MouseButton::Right : MouseButton::Left;
    backend->SetMouseInWindow(true, x, y);
    backend->InjectMessage(AppMessage::MouseMove(x, y));
    backend->InjectMessage(AppMessage::MouseDown(x, y, button));
    backend->InjectMessage(AppMessage::MouseUp(x, y, button));
}

void SimApp::Perform(const SimAction& a) {
    const MouseButton button = a.right ? MouseButton::Right : MouseButton::Left;
    if (a.verb == "move" || a.verb == "down" || a.verb == "up" || a.verb == "wheel") {
        backend->SetMouseInWindow(true, a.x, a.y);
        backend->InjectMessage(AppMessage::MouseMove(a.x, a.y));
    }
    if (a.verb == "down") backend->InjectMessage(AppMessage::MouseDown(a.x, a.y, button));
    if (a.verb == "up") backend->InjectMessage(AppMessage::MouseUp(a.x, a.y, button));
    if (a.verb == "wheel")  // 120 a notch, as the platform reports it
        backend->InjectMessage(AppMessage::Wheel(a.x, a.y, a.notches * 120));
    if (a.verb == "click") {
        Click(a.x, a.y, a.right);
    } else if (a.verb == "key") {
        for (int held : a.heldKeys) backend->InjectMessage(AppMessage::KeyDown(held));
        backend->InjectMessage(AppMessage::KeyDown(a.key));
        backend->InjectMessage(AppMessage::KeyUp(a.key));
        for (auto held = a.heldKeys.rbegin(); held != a.heldKeys.rend(); ++held)
            backend->InjectMessage(AppMessage::KeyUp(*held));
    } else if (a.verb == "type") {
        // Scripts are UTF-8, as the window's text input events are.
        for (const wchar_t c : Utf8ToWide(a.text)) backend->InjectMessage(AppMessage::Char(c));
    } else if (a.verb == "screenshot") {
        failed |= !WriteScreenshot(a.text);
    } else if (a.verb == "state") {
        failed |= !WriteStateFile(a.text);
    } else if (a.verb == "level") {
        failed |= !StartLevel(a.text);
    } else if (a.verb == "screen") {
        failed |= !OpenScreen(a.text);
    } else if (a.verb == "my_level") {
        failed |= !StartPlayerLevel(a.text, a.x, ReturnPath());
    } else if (a.verb == "difficulty") {
        options.difficulty = a.x;
        UsePlayer();
        SetDifficulty(a.x);
    } else if (a.verb == "player") {
        options.playerName.assign(a.text.begin(), a.text.end());
        UsePlayer();
    } else if (a.verb == "ball") {
        if (auto* board = dynamic_cast<CGameBoard*>(CurrentBoard())) {
            board->GetField().AddBall(float(a.x), float(a.y), a.text);
        } else {
            std::fprintf(stderr, "qorlu-sim: no level to drop a ball on\n");
            failed = true;
        }
    } else if (a.verb == "wait") {
        WaitForBackgroundWork(a.x);
    } else if (a.verb == "autoplay") {
        options.autoplay = false;
    } else if (a.verb == "quit") {
        Shutdown();
    }
}

void SimApp::WaitForBackgroundWork(int limitSeconds) {
    const auto limit = std::chrono::seconds(limitSeconds > 0 ? limitSeconds : kLongestWaitSeconds);
    const auto until = std::chrono::steady_clock::now() + limit;
    while (CurrentBoard() && CurrentBoard()->PollBackgroundWork()) {
        if (std::chrono::steady_clock::now() >= until) {
            // A wait of its own length ends where it may; one without is
            // waiting for the end, and not seeing it is a failure.
            if (limitSeconds == 0) {
                std::fprintf(stderr, "qorlu-sim: the screen's work did not end within %d s\n", kLongestWaitSeconds);
                failed = true;
            }
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool SimApp::WriteScreenshot(const std::string& path) {
    MemoryImage* screen = GetScreenImage();
    if (!screen || screen->bits.empty()) {
        std::fprintf(stderr, "qorlu-sim: no frame for %s\n", path.c_str());
        return false;
    }
    // Frames may have been skipped, and a frame drawn before this update's
    // input would show the past: what is dirty is drawn now.
    widgetManager->DrawScreen();
    if (!WritePng(path, screen->bits.data(), screen->GetWidth(), screen->GetHeight())) {
        std::fprintf(stderr, "qorlu-sim: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool SimApp::WriteStateFile(const std::string& path) {
    JsonWriter json;
    json.BeginObject();
    json.Field("seed", int64_t(Demo().Seed()));
    WriteState(json);
    json.EndObject();
    std::string text = json.Text() + "\n";
    if (!WriteFileAtomically(path, text)) {
        std::fprintf(stderr, "qorlu-sim: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace Qorlu
