// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the software renderer's hot paths. Every benchmark also reports
// x_memcpy: its time per operation over the time memcpy takes for the same
// number of destination bytes, measured in the same run (see
// RunAgainstMemcpy). The sprite rows that pixman can draw by the same rule
// also report x_pixman: our time over pixman's for the same sprite at the
// same place, taken turn about in the same run (below 1: we are quicker).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bench/graphics/pixman_peer.h"
#include "bench/memcpy_buffers.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/transform.h"
#include "framework/imageio/image_loader.h"

namespace {

using namespace Qorlu;

// Time this thread has run, so that time the thread spends waiting for
// the processor does not count.
double ThreadNanos() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// The least time per call over batches of count calls.
template <typename Call>
double QuickestBatch(Call&& call, int count, double& best) {
    double start = ThreadNanos();
    for (int i = 0; i < count; ++i) call();
    double perCall = (ThreadNanos() - start) / count;
    if (perCall < best) best = perCall;
    return perCall;
}

// The ratio compares the drawing with memcpy of the same number of bytes
// in short batches taken turn about, each side counting its quickest batch:
// load from other programs then lands on both sides alike instead of on
// whichever ran while it lasted.
//
// A peer, when given, draws the same thing its own way and takes its turn
// with the other two.
template <typename Op>
void RunAgainstMemcpy(benchmark::State& state, size_t bytes, Op&& op, const std::function<void()>& peer = nullptr) {
    MemcpyBuffers buffers(bytes);
    auto copy = [&] { buffers.Copy(); };
    auto draw = [&] {
        op();
        benchmark::ClobberMemory();
    };
    for (auto _ : state) draw();

    // Batches of about 200 us, sized from warm calls, so that reading the
    // clock (a system call) and the first calls of a batch weigh nothing.
    auto peerDraw = [&] {
        peer();
        benchmark::ClobberMemory();
    };
    double opNanos = 1e300;
    double copyNanos = 1e300;
    double peerNanos = 1e300;
    auto batchOf = [](double perCall) { return std::max(1, int(200e3 / std::max(perCall, 1.0))); };
    int drawsPerBatch = batchOf(QuickestBatch(draw, 64, opNanos));
    int copiesPerBatch = batchOf(QuickestBatch(copy, 64, copyNanos));
    int peerPerBatch = peer ? batchOf(QuickestBatch(peerDraw, 64, peerNanos)) : 0;
    double spent = 0;
    for (int turn = 0; turn < 100 && spent < 400e6; ++turn) {
        spent += QuickestBatch(copy, copiesPerBatch, copyNanos) * copiesPerBatch;
        spent += QuickestBatch(draw, drawsPerBatch, opNanos) * drawsPerBatch;
        if (peer) spent += QuickestBatch(peerDraw, peerPerBatch, peerNanos) * peerPerBatch;
    }
    state.counters["memcpy_ns"] = copyNanos;
    state.counters["draw_ns"] = opNanos;
    state.counters["x_memcpy"] = opNanos / copyNanos;
    if (peer) {
        state.counters["pixman_ns"] = peerNanos;
        state.counters["x_pixman"] = opNanos / peerNanos;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

std::unique_ptr<MemoryImage> Screen() {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels(800 * 600, 0xFF203040);
    img->SetBits(pixels.data(), 800, 600);
    return img;
}

std::unique_ptr<MemoryImage> OpaquePicture(int w, int h) {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8);
    img->SetBits(pixels.data(), w, h);
    return img;
}

// A round sprite: clear corners, a soft rim and an opaque middle.
std::unique_ptr<MemoryImage> Sprite(int size) {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels;
    double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            uint32_t a = d >= 1 ? 0 : d <= 0.7 ? 255 : uint32_t((1 - d) / 0.3 * 255);
            pixels.push_back(a << 24 | 0xC08040);
        }
    img->SetBits(pixels.data(), size, size);
    return img;
}

// A ball of the data pack next to the program, as the game draws it; null
// without the pack.
std::unique_ptr<MemoryImage> BallPicture() {
    std::error_code error;
    auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    auto ball = LoadImageFile((folder / "images/balls/ball_red").string());
    return ball && ball->GetBits() ? std::move(ball) : nullptr;
}

// Argument 0: the ramp sprite above or a ball of the pack.
std::unique_ptr<MemoryImage> PictureFor(benchmark::State& state) {
    if (state.range(0) == 0) return Sprite(64);
    auto ball = BallPicture();
    if (!ball) state.SkipWithError("no data pack next to the program");
    return ball;
}

size_t BytesOf(const MemoryImage& picture) { return size_t(picture.width) * size_t(picture.height) * 4; }

void BM_OpaqueBlit800x600(benchmark::State& state) {
    auto screen = Screen();
    auto picture = OpaquePicture(800, 600);
    Graphics g(screen.get());
    RunAgainstMemcpy(state, 800 * 600 * 4, [&] { g.DrawImage(picture.get(), 0, 0); });
}
BENCHMARK(BM_OpaqueBlit800x600);

// Arguments: picture (0 the ramp sprite, 1 a ball), additive, colourised.
void BM_AlphaBlit64(benchmark::State& state) {
    auto screen = Screen();
    auto sprite = PictureFor(state);
    if (!sprite) return;
    const bool additive = state.range(1) != 0;
    const bool colourised = state.range(2) != 0;
    Graphics g(screen.get());
    g.SetDrawMode(additive ? DRAWMODE_ADDITIVE : DRAWMODE_NORMAL);
    g.SetColorizeImages(colourised);
    g.SetColor(Color(255, 200, 100, 255));
    auto draw = [&] { g.DrawImage(sprite.get(), 100, 100); };
    if (colourised) {
        RunAgainstMemcpy(state, BytesOf(*sprite), draw);
        return;
    }
    Bench::PixmanPeer pixman(*screen, *sprite);
    RunAgainstMemcpy(state, BytesOf(*sprite), draw, [&] { additive ? pixman.Add(100, 100) : pixman.Over(100, 100); });
}
BENCHMARK(BM_AlphaBlit64)->ArgNames({"ball", "additive", "colourised"})->ArgsProduct({{0, 1}, {0, 1}, {0, 1}});

// Colourised in two colours by turns, as a blinking sprite is: each colour
// is drawn again and again, so neither may cost a new colourised copy.
void BM_AlphaBlit64TwoColours(benchmark::State& state) {
    auto screen = Screen();
    auto sprite = Sprite(64);
    Graphics g(screen.get());
    g.SetColorizeImages(true);
    const Color colours[] = {Color(255, 200, 100, 255), Color(100, 200, 255, 255)};
    int turn = 0;
    RunAgainstMemcpy(state, 64 * 64 * 4, [&] {
        turn ^= 1;
        g.SetColor(colours[turn]);
        g.DrawImage(sprite.get(), 100, 100);
    });
}
BENCHMARK(BM_AlphaBlit64TwoColours);

// Colourised with a colour that changes every draw, as a fading sprite is:
// nothing colourised can be kept from one draw to the next.
void BM_AlphaBlit64Fading(benchmark::State& state) {
    auto screen = Screen();
    auto sprite = Sprite(64);
    Graphics g(screen.get());
    g.SetColorizeImages(true);
    int alpha = 0;
    RunAgainstMemcpy(state, 64 * 64 * 4, [&] {
        alpha = alpha == 255 ? 1 : alpha + 1;
        g.SetColor(Color(255, 200, 100, alpha));
        g.DrawImage(sprite.get(), 100, 100);
    });
}
BENCHMARK(BM_AlphaBlit64Fading);

// Argument: picture (0 the ramp sprite, 1 a ball).
void BM_Rotated64(benchmark::State& state) {
    auto screen = Screen();
    auto sprite = PictureFor(state);
    if (!sprite) return;
    Graphics g(screen.get());
    Bench::PixmanPeer pixman(*screen, *sprite);
    RunAgainstMemcpy(
        state, BytesOf(*sprite), [&] { g.DrawImageRotated(sprite.get(), 100, 100, 0.7); },
        [&] { pixman.Rotated(100, 100, 0.7); });
}
BENCHMARK(BM_Rotated64)->ArgName("ball")->Arg(0)->Arg(1);

// A soft 32 x 32 sprite tinted, scaled by 1.2 and turned, at ever other
// places and angles, as a trail's normally drawn particles are; argument:
// drawn exactly through a transform (0) or spun (1).
void BM_TurnedParticle(benchmark::State& state) {
    auto screen = Screen();
    auto sprite = Sprite(32);
    Graphics g(screen.get());
    g.SetColorizeImages(true);
    g.SetColor(Color(220, 210, 240, 140));
    const bool spun = state.range(0) != 0;
    int turn = 0;
    RunAgainstMemcpy(state, size_t(38 * 38 * 4), [&] {
        turn = (turn + 1) % 97;
        const float x = 200 + 3.37f * float(turn), y = 150 + 1.91f * float(turn), angle = 0.173f * float(turn);
        if (spun) {
            g.DrawImageSpun(sprite.get(), x, y, 1.2f, angle);
        } else {
            Transform transform;
            transform.Scale(1.2f, 1.2f);
            transform.RotateRad(angle);
            g.DrawImageTransformF(sprite.get(), transform, x, y);
        }
    });
}
BENCHMARK(BM_TurnedParticle)->ArgName("spun")->Arg(0)->Arg(1);

// 400 x 300 stretched to the whole screen; argument: fast (nearest) or smooth.
void BM_StretchBlit(benchmark::State& state) {
    auto screen = Screen();
    auto picture = OpaquePicture(400, 300);
    Graphics g(screen.get());
    g.SetFastStretch(state.range(0) != 0);
    RunAgainstMemcpy(state, 800 * 600 * 4, [&] { g.DrawImage(picture.get(), 0, 0, 800, 600); });
}
BENCHMARK(BM_StretchBlit)->ArgName("fast")->Arg(1)->Arg(0);

// A sheet of 12 x 8 quads, each two textured triangles, bent as the menu's
// swaying plants are, covering about 400 x 300 pixels; argument: the
// corners share one colour (white) or each has its own.
void BM_TexturedTriangles(benchmark::State& state) {
    auto screen = Screen();
    auto picture = Sprite(256);
    const bool shared = state.range(0) != 0;
    constexpr int kColumns = 12, kRows = 8;
    auto corner = [&](int i, int j) {
        const float bend = 12.0f * std::sin(float(j) * 0.4f);
        const uint32_t colour =
            shared ? 0xFFFFFFFFu : 0xFF000000u | uint32_t(i * 20) << 16 | uint32_t(j * 30) << 8 | 0xC0;
        return TriVertex(200.0f + 400.0f * float(i) / kColumns + bend, 150.0f + 300.0f * float(j) / kRows,
                         float(i) / kColumns, float(j) / kRows, colour);
    };
    std::vector<TriVertex> corners;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i)
            for (auto [a, b] : {std::pair{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j}, {i + 1, j + 1}, {i, j + 1}})
                corners.push_back(corner(a, b));
    Graphics g(screen.get());
    RunAgainstMemcpy(state, 400 * 300 * 4, [&] {
        g.DrawTrianglesTex(picture.get(), reinterpret_cast<const TriVertexTriangle*>(corners.data()),
                           int(corners.size() / 3));
    });
}
BENCHMARK(BM_TexturedTriangles)->ArgName("shared")->Arg(1)->Arg(0);

void BM_TranslucentFill800x600(benchmark::State& state) {
    auto screen = Screen();
    Graphics g(screen.get());
    g.SetColor(Color(0, 0, 0, 128));
    RunAgainstMemcpy(state, 800 * 600 * 4, [&] { g.FillRect(0, 0, 800, 600); });
}
BENCHMARK(BM_TranslucentFill800x600);

}  // namespace

BENCHMARK_MAIN();
