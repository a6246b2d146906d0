// SPDX-License-Identifier: GPL-3.0-or-later
// What recording a demo adds to one logical update of the game: the input
// handled in it (a player's mouse gives about one move per update; two
// messages are counted here, a button press's worth) and the check whether
// the events are due to be written out, with the writes themselves. Compare
// with one update and one frame of qorlu-bench-board: recording should stay
// under 5 % of them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/app/demo_session.h"

namespace {

using namespace Qorlu;

void BM_RecordingPerUpdate(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("qorlu-bench-demo-" + std::to_string(getpid()))).string();
    DemoRecorder recorder(DemoHeader{});
    std::string error;
    if (!recorder.Open(path, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    DemoEvent move;
    move.kind = DemoEventKind::Message;
    uint32_t update = 0;
    uint64_t nowMs = 0;
    for (auto _ : state) {
        ++update;
        nowMs += 10;
        move.update = update;
        move.message = AppMessage::MouseMove(int(update % 800), int(update % 600));
        recorder.Record(move);
        move.message = AppMessage::MouseDown(int(update % 800), int(update % 600), MouseButton::Left);
        recorder.Record(move);
        recorder.FlushIfDue(nowMs);
    }
    recorder.Close(update);
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecordingPerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
