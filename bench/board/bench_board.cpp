// SPDX-License-Identifier: GPL-3.0-or-later
// A busy level of the real game on the headless backend: more than thirty
// balls of every everyday kind on the big board with their trails, the
// baskets' smoke and fire, slow motion running, effect waves and floating
// texts. Measures one logical update (10 ms of game time) and the drawing
// of one whole frame, in three scenes (the row's argument):
//   0  the busy level alone;
//   1  with its hazards at work: three bees crossing the field, a fog cloud
//      over it, and an ice and a fog ball counting down among the others,
//      their fuses wound back outside the timing so that neither bursts;
//   2  with fog bursting: the same, the fuses left to run out, so that the
//      fog ball bursts every 1.5 to 2.5 s (this level's fuse) and sends five
//      spell fliers across the field with their trails each time, about
//      eighteen times as often as the level's five fog balls do in play.
// Every scene starts 2.5 s into play, when the first fog burst's fliers
// have landed and its cloud hangs over the field, with the level's opening
// banner at the same stage in each.
//
// The goals: an update at least 200 times faster than real time (under
// 50 us) and a frame under 2 ms, both on one core. The frame is also
// given as x_frame_memcpy, its time over a memcpy of the whole 800 x 600
// frame in the same run, which holds from machine to machine.
// "--iterations=N" runs each row exactly N times, for instruction counts
// (README, Benchmarks).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "bench/memcpy_buffers.h"
#include "framework/app/app_paths.h"
#include "framework/app/clock.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/pak/pak.h"
#include "framework/platform/headless_backend.h"
#include "framework/util/random.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/assembly/board_factory.h"
#include "game/board/game_board.h"
#include "game/field/ball.h"
#include "game/profiles/profile_manager.h"

namespace {

using namespace Qorlu;

constexpr const char* kLevel = "data/levels/level_24.xml";
constexpr int kBusyBalls = 34;
// Kinds that do not destroy one another when they meet, so the field stays
// full; a few colour balls and coins among them, as in play.
constexpr const char* kKinds[] = {"key", "key", "red", "key", "bonus", "key", "green", "key"};
constexpr size_t kHazardBees = 3;
constexpr int kSettleUpdates = 250;

enum Scene : int64_t { kPlain = 0, kHazards = 1, kFogBursts = 2 };

class BenchApp : public CGameApp {
public:
    explicit BenchApp(const std::string& home) : CGameApp(GameBoardFactory()) {
        SetPlatform(std::make_unique<HeadlessBackend>(std::make_unique<FakeClock>()));
        registryKey = "QorluBench";
        onlyOneInstance = false;
        autoStartLoadingThread = false;
        noSound = true;
        SetAppDataFolder(home + "/");
        ParseCommandLine(std::string());
    }
    // Outside a main loop nothing else deletes the boards that were replaced.
    void DropOldBoards() { ProcessDeferredDeletes(); }
};

// The game once per process: building it reads fonts, texts and sounds.
class Game {
public:
    static Game* Get() {
        if (!instance) instance.reset(new Game);
        return instance->app ? instance.get() : nullptr;
    }
    // Before the program's statics go: the application reaches some of them.
    static void Release() { instance.reset(); }
    ~Game() {
        app.reset();
        if (!home.empty()) std::filesystem::remove_all(home);
    }

    // A fresh level in play with the field full of balls.
    CGameBoard* NewBusyBoard(Scene scene) {
        const bool hazards = scene != kPlain;
        SeedRand(11);
        auto* board = dynamic_cast<CGameBoard*>(app->LoadBoard(kLevel, false));
        app->DropOldBoards();
        if (!board) return nullptr;
        for (int i = 0; i < 2000 && board->State() != kStatePlay; ++i) app->GetWidgetManager()->UpdateFrame();
        Refill(*board, hazards);
        if (hazards) board->Hazards().FogBurst(400, 250);
        board->Speed().StartSlowMotion();
        for (int i = 0; i < kSettleUpdates; ++i) {
            if (scene == kHazards) WindBackFuses(*board);
            app->GetWidgetManager()->UpdateFrame();
        }
        return board;
    }

    // Balls in rows across the top of the field, apart from one another;
    // with hazards, an ice and a fog ball among them and bees to steal them.
    static void Refill(CGameBoard& board, bool hazards) {
        for (int i = int(board.GetField().Balls().size()); i < kBusyBalls; ++i) {
            const float x = 200.0f + 34.0f * float(i % 12);
            const float y = 20.0f + 30.0f * float((i / 12) % 3);
            board.GetField().AddBall(x, y, hazards ? HazardKind(board, i) : kKinds[i % std::size(kKinds)]);
        }
        if (hazards && board.Hazards().Bees().size() < kHazardBees)
            board.Hazards().StartBees(int(kHazardBees - board.Hazards().Bees().size()));
    }
    // An ice or fog ball within a second of bursting.
    static bool FuseRunningOut(const Ball& ball) { return (ball.isIce || ball.isFog) && ball.fuse < 1.0f; }
    // Ice and fog balls keep counting down and never burst.
    static void WindBackFuses(CGameBoard& board) {
        for (const auto& ball : board.GetField().Balls())
            if (FuseRunningOut(*ball)) ball->fuse += 2.0f;
    }
    static const char* HazardKind(const CGameBoard& board, int i) {
        for (const char* kind : {"ice", "fog"}) {
            const bool present = std::any_of(board.GetField().Balls().begin(), board.GetField().Balls().end(),
                                             [&](const auto& ball) { return ball->kind == kind; });
            if (!present) return kind;
        }
        return kKinds[i % std::size(kKinds)];
    }

    void Update() { app->GetWidgetManager()->UpdateFrame(); }
    MemoryImage* Screen() { return app->GetScreenImage(); }

private:
    Game() {
        const std::string folder = ProgramFolder();
        if (chdir(folder.c_str()) != 0 || !std::filesystem::exists("main.pak")) return;
        home = std::filesystem::temp_directory_path() / ("qorlu-bench-board-" + std::to_string(getpid()));
        std::filesystem::create_directories(home);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        app = std::make_unique<BenchApp>(home.string());
        app->workingDir = folder;
        app->Init();
        app->Profiles().AddProfile(L"Bench");
    }

    static inline std::unique_ptr<Game> instance;
    std::filesystem::path home;
    std::unique_ptr<BenchApp> app;
};

bool Ended(const CGameBoard& board) { return board.IsPaused() || board.IsLost() || board.IsWon(); }
bool Thinned(const CGameBoard& board, Scene scene) {
    return int(board.GetField().Balls().size()) < kBusyBalls - 4 ||
           (scene != kPlain && board.Hazards().Bees().size() < kHazardBees - 1);
}
bool FuseRunningOut(const CGameBoard& board, Scene scene) {
    return scene == kHazards && std::any_of(board.GetField().Balls().begin(), board.GetField().Balls().end(),
                                            [](const auto& ball) { return Game::FuseRunningOut(*ball); });
}

// Outside the timing: a level that ended is replaced, a thinned-out field
// is filled again, fuses are wound back.
CGameBoard* KeepBusy(Game& game, CGameBoard* board, Scene scene) {
    if (Ended(*board)) return game.NewBusyBoard(scene);
    if (Thinned(*board, scene)) Game::Refill(*board, scene != kPlain);
    if (scene == kHazards) Game::WindBackFuses(*board);
    return board;
}

void BM_BusyLevelUpdate(benchmark::State& state) {
    Game* game = Game::Get();
    if (!game) {
        state.SkipWithError("no data pack next to the program");
        return;
    }
    const auto scene = Scene(state.range(0));
    CGameBoard* board = game->NewBusyBoard(scene);
    long balls = 0;
    for (auto _ : state) {
        // Stopping the clock costs a pair of system calls, about a hundredth
        // of an update: it is stopped only when there is work to leave out.
        if (Ended(*board) || Thinned(*board, scene) || FuseRunningOut(*board, scene)) {
            state.PauseTiming();
            board = KeepBusy(*game, board, scene);
            state.ResumeTiming();
        }
        game->Update();
        balls += long(board->GetField().Balls().size());
    }
    state.counters["balls"] = benchmark::Counter(double(balls) / double(state.iterations()));
    state.counters["x_realtime"] = benchmark::Counter(0.01 * double(state.iterations()), benchmark::Counter::kIsRate);
}

// CPU time per memcpy of a whole 800 x 600 frame, over a few hundred
// copies: the yardstick the frame is given against, measured in the same
// run, since absolute times differ from machine to machine.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

double FrameMemcpySeconds() {
    MemcpyBuffers buffers(size_t(800) * 600 * 4);
    constexpr int kCopies = 300;
    buffers.Copy();  // pages in
    const double start = CpuSeconds();
    for (int i = 0; i < kCopies; ++i) buffers.Copy();
    return (CpuSeconds() - start) / kCopies;
}

void BM_BusyLevelFrame(benchmark::State& state) {
    Game* game = Game::Get();
    if (!game) {
        state.SkipWithError("no data pack next to the program");
        return;
    }
    const auto scene = Scene(state.range(0));
    CGameBoard* board = game->NewBusyBoard(scene);
    MemoryImage* screen = game->Screen();
    // The first frame reads the pictures the level shows for the first
    // time; that is loading, not drawing.
    Graphics warmUp(screen);
    board->Draw(&warmUp);
    board->DrawOverlay(&warmUp);
    int updates = 0;
    double drawSeconds = 0;
    for (auto _ : state) {
        // A frame follows every few updates, as in the game.
        state.PauseTiming();
        board = KeepBusy(*game, board, scene);
        if (++updates % 3 == 0) game->Update();
        state.ResumeTiming();
        const double start = CpuSeconds();
        Graphics g(screen);
        board->Draw(&g);
        board->DrawOverlay(&g);
        benchmark::DoNotOptimize(screen->bits.data());
        drawSeconds += CpuSeconds() - start;
    }
    state.counters["x_frame_memcpy"] = drawSeconds / double(state.iterations()) / FrameMemcpySeconds();
}

// Timed, each row runs for two seconds, five times. With a fixed count of
// iterations each runs that often, once: the same stretch of play every
// time, so that instruction counts (under callgrind) of two builds compare.
void Register(long iterations) {
    using Function = void (*)(benchmark::State&);
    const std::pair<const char*, Function> rows[] = {{"BM_BusyLevelUpdate", BM_BusyLevelUpdate},
                                                     {"BM_BusyLevelFrame", BM_BusyLevelFrame}};
    for (auto [name, function] : rows) {
        auto* row =
            benchmark::RegisterBenchmark(name, function)->DenseRange(kPlain, kFogBursts)->Unit(benchmark::kMicrosecond);
        if (iterations > 0)
            row->Iterations(iterations);
        else
            row->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);
    }
}

// "--iterations=N", taken out of the arguments; 0 when absent.
long TakeIterations(int& argc, char** argv) {
    constexpr std::string_view kFlag = "--iterations=";
    long iterations = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kFlag))
            iterations = std::max(0L, std::strtol(argv[i] + kFlag.size(), nullptr, 10));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return iterations;
}

}  // namespace

int main(int argc, char** argv) {
    Register(TakeIterations(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Game::Release();
    return 0;
}
