// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "framework/app/key_codes.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "tests/framework/platform/test_app.h"

namespace Qorlu {
namespace {

// A widget that counts what reaches it and can paint itself red.
class ProbeWidget : public Widget {
public:
    // Each hook only counts or records, so the tests can tell exactly which messages reached this
    // widget.
    void OnMouseMove(int, int) override { ++moves; }
    void OnMouseDown(int x, int y, int button, int clicks) override {
        ++downs;
        lastDown = Point(x, y);
        lastButton = button;
        lastClicks = clicks;
    }
    void OnKeyDown(int key) override { keys.push_back(key); }
    bool TakesKeyboardFocus() override { return true; }
    // The probe paints its whole 50x50 bounds pure red, which the presented-frame checks look for.
    void Draw(Graphics* g) override {
        g->SetColor(Color(255, 0, 0));
        g->FillRect(0, 0, width, height);
    }

    int moves = 0;
    int downs = 0;
    Point lastDown;
    int lastButton = -1;
    int lastClicks = 0;
    std::vector<int> keys;
};

class MainLoop : public ::testing::Test {
protected:
    void SetUp() override {
        app.Init();
        // The probe covers game coordinates 100..150 on both axes; the mouse tests aim inside that
        // square.
        probe.SetBounds(100, 100, 50, 50);
        app.GetWidgetManager()->AddChild(&probe);
        app.RunFor(100);  // settle past the start-up frame
    }
    // probe is declared after app, so it is destroyed first. Removing it here keeps the widget
    // manager from holding a destroyed widget.
    void TearDown() override { app.GetWidgetManager()->RemoveChild(&probe); }

    TestApp app;
    ProbeWidget probe;
};

TEST_F(MainLoop, IdleAppPresentsOnceASecondAndSleepsBetweenUpdates) {
    int presents = app.headless->GetPresentCount();
    int updates = app.updateCount;
    int sleeps = app.Pacer().Sleeps();
    // 300 updates in 3000 ms means one update per 10 ms. An idle app presents once a second, so
    // three or four presents fit in this window.
    app.RunFor(3000);
    EXPECT_NEAR(app.updateCount - updates, 300, 2);
    EXPECT_GE(app.headless->GetPresentCount() - presents, 3);
    EXPECT_LE(app.headless->GetPresentCount() - presents, 4);
    // Every update is followed by about one sleep of the rest of its frame.
    EXPECT_NEAR(app.Pacer().Sleeps() - sleeps, 300, 10);
}

// Something changes at every update, as the menu's swaying plants do; or
// it is only redrawn, the same each time.
class RestlessWidget : public Widget {
public:
    void Update() override {
        // Invalidate is called on every update, but the picture changes only when changes is set.
        if (changes) ++shade;
        Invalidate();
    }
    void Draw(Graphics* g) override {
        // Only the low byte of shade is drawn, as the blue channel.
        g->SetColor(Color(0, 0, shade & 0xFF));
        g->FillRect(0, 0, width, height);
    }
    bool changes = true;
    int shade = 0;
};

TEST_F(MainLoop, ChangesAtEveryUpdateArePresentedAtTheDisplaysPaceOnly) {
    RestlessWidget restless;
    restless.SetBounds(0, 0, 20, 20);
    app.GetWidgetManager()->AddChild(&restless);
    const struct {
        int paceMs;
        int presents;  // in one second
    } cases[] = {{0, 100}, {16, 63}, {33, 30}};
    for (const auto& c : cases) {
        app.Pacer().SetDisplayPace(c.paceMs);
        // Running 100 ms after each pace change lets the new pace take hold before counting
        // starts.
        app.RunFor(100);
        int presents = app.headless->GetPresentCount();
        int updates = app.updateCount;
        app.RunFor(1000);
        EXPECT_NEAR(app.updateCount - updates, 100, 2) << "pace " << c.paceMs;
        EXPECT_NEAR(app.headless->GetPresentCount() - presents, c.presents, 2) << "pace " << c.paceMs;
    }
    app.GetWidgetManager()->RemoveChild(&restless);
}

TEST_F(MainLoop, AFrameLikeTheLastIsNotPresentedAndAChangedOneCarriesItsArea) {
    RestlessWidget restless;
    restless.SetBounds(200, 100, 20, 20);
    // With changes off, every update invalidates the widget but redraws the same pixels.
    restless.changes = false;
    app.GetWidgetManager()->AddChild(&restless);
    app.Pacer().SetDisplayPace(16);
    app.RunFor(100);
    int presents = app.headless->GetPresentCount();
    int draws = int(app.updatesAtDraw.size());
    app.RunFor(3000);
    // Drawn all along, shown only by the whole present once a second.
    EXPECT_GT(int(app.updatesAtDraw.size()) - draws, 150);
    // Three seconds allow at most three once-a-second whole presents.
    EXPECT_LE(app.headless->GetPresentCount() - presents, 3);

    restless.changes = true;
    app.RunFor(1000);
    const std::vector<Rect>* changes = app.headless->GetLastPresentChanges();
    ASSERT_NE(changes, nullptr);
    // The widget spans 200..220 by 100..120. The expected rectangle is that span rounded outward
    // to multiples of 32: 192..224 by 96..128.
    EXPECT_EQ(*changes, std::vector<Rect>{Rect(192, 96, 32, 32)});
    auto* frame = const_cast<MemoryImage*>(app.headless->GetPresentedFrame());
    // The pixel (210,110) lies inside the widget; its blue byte must match the widget's latest
    // shade.
    EXPECT_EQ(frame->GetPixel(210, 110), 0xFF000000u | uint32_t(restless.shade & 0xFF));
    app.GetWidgetManager()->RemoveChild(&restless);
}

TEST_F(MainLoop, ALostPictureIsPresentedWhole) {
    app.RunFor(100);
    int presents = app.headless->GetPresentCount();
    // A repaint request presents at once, and the change list is null, which marks a whole-picture
    // present.
    app.OnRepaintRequest();
    EXPECT_EQ(app.headless->GetPresentCount(), presents + 1);
    EXPECT_EQ(app.headless->GetLastPresentChanges(), nullptr);
}

TEST_F(MainLoop, UnattendedScenerySlowsToItsPaceAndInputRestoresTheDisplaysAtOnce) {
    RestlessWidget restless;
    restless.SetBounds(0, 0, 20, 20);
    app.GetWidgetManager()->AddChild(&restless);
    app.Pacer().SetDisplayPace(16);
    // owner and stranger are used only for their addresses, as identities passed to the pacer.
    int owner = 0;
    int stranger = 0;
    app.Pacer().SetUnattendedPace(&owner, 33);
    auto presentsInASecond = [this] {
        int before = app.headless->GetPresentCount();
        app.RunFor(1000);
        return app.headless->GetPresentCount() - before;
    };
    // Input makes the scenery attended, so it runs at the 16 ms display pace, about 63 presents a
    // second.
    app.headless->InjectMessage(AppMessage::MouseMove(5, 5));
    app.RunFor(50);
    EXPECT_NEAR(presentsInASecond(), 63, 2) << "just after input";
    // After kAttendedMs with no input, the owner's 33 ms unattended pace, about 30 a second, takes
    // over.
    app.RunFor(FramePacer::kAttendedMs);
    EXPECT_NEAR(presentsInASecond(), 30, 2) << "unattended";
    app.headless->InjectMessage(AppMessage::KeyDown('A'));
    EXPECT_NEAR(presentsInASecond(), 63, 2) << "after a key";

    app.RunFor(FramePacer::kAttendedMs);
    // Clearing with an identity other than the one that set the pace must leave the slow pace in
    // place.
    app.Pacer().ClearUnattendedPace(&stranger);
    EXPECT_NEAR(presentsInASecond(), 30, 2) << "cleared by another";
    app.Pacer().ClearUnattendedPace(&owner);
    EXPECT_NEAR(presentsInASecond(), 63, 2) << "cleared by its owner";
    app.GetWidgetManager()->RemoveChild(&restless);
}

TEST_F(MainLoop, StallIsPaidInBoundedBatches) {
    app.RunFor(50);
    size_t drawsBefore = app.updatesAtDraw.size();
    int updatesBefore = app.updateCount;
    // The clock jumps 500 ms at once, which is 50 updates owed.
    app.clock->Advance(500);
    app.RunFor(100);
    std::vector<int> batches = app.BatchesSince(drawsBefore - 1);
    ASSERT_GE(batches.size(), 2u);
    // Each of the first draws after the stall follows a batch of 10 updates, 100 ms of game time,
    // rather than all 50 at once.
    EXPECT_EQ(batches[0], 10);
    EXPECT_EQ(batches[1], 10);
    // 200 ms of catch-up plus the 100 ms run afterwards, never the whole stall.
    EXPECT_NEAR(app.updateCount - updatesBefore, 20 + 10, 2);
    EXPECT_LE(*std::max_element(batches.begin(), batches.end()), 10);
}

TEST_F(MainLoop, DoubleSpeedHalvesTheIntervalAndDoublesTheBatch) {
    // A multiplier of 2 gives 20 updates per second of 1000 ms worth 200 updates, and the catch-up
    // batch cap doubles to 20.
    app.updateMultiplier = 2.0;
    int updates = app.updateCount;
    app.RunFor(1000);
    EXPECT_NEAR(app.updateCount - updates, 200, 3);

    size_t drawsBefore = app.updatesAtDraw.size();
    app.clock->Advance(500);
    app.UpdateApp();  // until the first update after the stall
    while (app.updatesAtDraw.size() < drawsBefore + 3) app.UpdateAppStep(nullptr);
    std::vector<int> batches = app.BatchesSince(drawsBefore - 1);
    EXPECT_EQ(batches[0], 20);
    EXPECT_EQ(batches[1], 20);
}

TEST_F(MainLoop, ZeroSpeedStopsUpdatesButNotInputOrDrawing) {
    app.updateMultiplier = 0;
    int updates = app.updateCount;
    int presents = app.headless->GetPresentCount();
    // Nearly all of the 2000 ms must be spent sleeping, which checks that a paused loop does not
    // busy-wait.
    uint64_t sleptBefore = app.clock->SleptMs();
    // (110,110) lies inside the probe, so exactly one down must reach it even with updates
    // stopped.
    app.headless->InjectMessage(AppMessage::MouseDown(110, 110, MouseButton::Left));
    app.RunFor(2000);
    EXPECT_EQ(app.updateCount, updates);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_GE(app.headless->GetPresentCount() - presents, 2);
    // The paused loop waits instead of spinning.
    EXPECT_GE(app.clock->SleptMs() - sleptBefore, 1900u);
}

TEST_F(MainLoop, QueuedMessagesAreHandledOnePerStepBeforeAnyUpdate) {
    // The loop steps until updateState reaches 3, so the injected messages below are the first
    // thing the next step sees.
    while (app.updateState != 3)  // the end of a cycle: the next step reads messages
        app.UpdateAppStep(nullptr);
    for (int i = 0; i < 3; ++i) app.headless->InjectMessage(AppMessage::MouseMove(101 + i, 101));
    // 30 ms at 10 ms per update is three updates owed.
    app.clock->Advance(30);  // updates are owed, and must wait for the queue
    int updates = app.updateCount;
    int movesBefore = probe.moves;
    std::vector<int> movesAfterStep;
    for (int i = 0; i < 3; ++i) {
        bool updated = true;
        // The step returns true while the loop goes on. updated must stay false while queued
        // messages remain.
        ASSERT_TRUE(app.UpdateAppStep(&updated));
        EXPECT_FALSE(updated);
        movesAfterStep.push_back(probe.moves - movesBefore);
    }
    // The owed timer message may take one more step; no update meanwhile.
    EXPECT_EQ(app.updateCount, updates);
    // One move is handled per step: 1, then 2, then 3.
    EXPECT_EQ(movesAfterStep, (std::vector<int>{1, 2, 3}));
    app.RunFor(20);
    EXPECT_GT(app.updateCount, updates);
}

TEST_F(MainLoop, InjectedInputReachesWidgetsInGameCoordinatesAndDrawingIsPresented) {
    // The true flag makes this a double click, which the probe records as clicks 2. The right
    // button arrives as button 1.
    app.headless->InjectMessage(AppMessage::MouseDown(120, 130, MouseButton::Right, true));
    app.headless->InjectMessage(AppMessage::MouseUp(120, 130, MouseButton::Right));
    app.headless->InjectMessage(AppMessage::KeyDown('A'));
    app.RunFor(50);
    EXPECT_EQ(probe.downs, 1);
    // The widget receives coordinates local to itself: (120,130) minus its origin (100,100) gives
    // (20,30).
    EXPECT_EQ(probe.lastDown, Point(20, 30));
    EXPECT_EQ(probe.lastButton, 1);
    EXPECT_EQ(probe.lastClicks, 2);
    EXPECT_EQ(probe.keys, std::vector<int>{'A'});

    const MemoryImage* frame = app.headless->GetPresentedFrame();
    ASSERT_NE(frame, nullptr);
    auto* image = const_cast<MemoryImage*>(frame);
    // (120,120) falls in the red probe; (10,10) lies outside every test widget.
    EXPECT_EQ(image->GetPixel(120, 120), 0xFFFF0000u);
    EXPECT_NE(image->GetPixel(10, 10), 0xFFFF0000u);
}

// The composited cursor must land where the game's own cursor widget draws
// it: centred on the mouse, so a picture's centre is its hot spot.
TEST_F(MainLoop, CompositedCursorIsCentredOnTheMouse) {
    MemoryImage cursor;
    cursor.Create(32, 32);
    std::fill_n(cursor.GetBits(), 32 * 32, 0u);
    // Only the centre pixel (16,16) is opaque; the rest of the 32x32 picture is transparent.
    cursor.GetBits()[16 * 32 + 16] = 0xFF00FF00u;  // the hot spot
    cursor.BitsChanged();
    app.Cursors().SetPicture(0, &cursor);
    app.Cursors().EnablePictures(true);
    app.SetCursorKind(0);
    app.headless->SetMouseInWindow(true, 300, 250);
    app.headless->InjectMessage(AppMessage::MouseMove(300, 250));
    app.RunFor(50);

    auto* frame = const_cast<MemoryImage*>(app.headless->GetPresentedFrame());
    ASSERT_NE(frame, nullptr);
    // The origin is the mouse position minus half the picture size: 300-16=284 and 250-16=234.
    EXPECT_EQ(frame->GetPixel(300, 250), 0xFF00FF00u);
    EXPECT_EQ(CursorSet::PictureOrigin(cursor, 300, 250), Point(284, 234));
    // cursor is a local, so it is unregistered here before it goes out of scope.
    app.Cursors().SetPicture(0, nullptr);
    app.headless->SetMouseInWindow(false);
}

TEST_F(MainLoop, CloseRequestEndsTheLoop) {
    app.headless->InjectMessage(AppMessage::Close());
    app.RunMainLoop();
    EXPECT_TRUE(app.shutdown);
    EXPECT_TRUE(app.userClosedWindow);
    // Once shutdown is set, a further step returns false, which ends any loop driven by
    // UpdateAppStep.
    EXPECT_FALSE(app.UpdateAppStep(nullptr));
}

TEST_F(MainLoop, AltEnterSwitchesTheScreenMode) {
    ASSERT_TRUE(app.isWindowed);
    // The menu key held with Return is the mode switch; the Char '\r' that follows must not reach
    // the widgets either.
    app.headless->InjectMessage(AppMessage::KeyDown(KEYCODE_MENU));
    app.headless->InjectMessage(AppMessage::KeyDown(KEYCODE_RETURN));
    app.headless->InjectMessage(AppMessage::Char('\r'));
    app.RunFor(30);
    EXPECT_FALSE(app.isWindowed);
    EXPECT_FALSE(app.headless->IsWindowed());
    EXPECT_TRUE(probe.keys.empty());  // the combination stays with the application
}

TEST_F(MainLoop, MinimisingMutesAutomaticallyAndRestoringUnmutes) {
    app.headless->InjectMessage(AppMessage::Size(SizeRequest::Minimize));
    app.RunFor(30);
    EXPECT_TRUE(app.minimized);
    EXPECT_TRUE(app.Volumes().IsMuted());
    // The volumes are written to a fresh store, which shows what a save would keep. Muted 0 there
    // means the automatic mute would not be saved.
    SettingsStore saved;
    app.Volumes().WriteTo(saved);
    int mutedByPlayer = -1;
    EXPECT_TRUE(saved.ReadInt("Muted", &mutedByPlayer));
    EXPECT_EQ(mutedByPlayer, 0) << "not saved as a mute of the player's";
    int updates = app.updateCount;
    app.RunFor(100);
    EXPECT_GT(app.updateCount, updates);  // the game clock runs on; only the tree rests

    app.headless->InjectMessage(AppMessage::Size(SizeRequest::Restore));
    app.RunFor(30);
    EXPECT_FALSE(app.Volumes().IsMuted());
}

// A widget whose handler deletes another one and then runs a modal loop, as
// a dialog's WaitForResult does.
class ModalHandler : public Widget {
public:
    void OnMouseDown(int, int, int, int) override {
        AppBase* app = AppBase::Get();
        app->DeleteWidgetLater(victim);
        // This is a nested loop of 200 steps inside the handler. The victim queued above must
        // outlive it, because the outer step that called the handler may still use widgets.
        for (int i = 0; i < 200; ++i) app->UpdateAppStep(nullptr);
        aliveAfterModalLoop = !*victimGone;
    }
    Widget* victim = nullptr;
    bool* victimGone = nullptr;
    bool aliveAfterModalLoop = false;
};

class Victim : public Widget {
public:
    explicit Victim(bool* gone) : gone(gone) {}
    // The destructor raises the flag, which lets the test see exactly when the deferred delete
    // runs.
    ~Victim() override { *gone = true; }
    bool* gone;
};

TEST_F(MainLoop, WidgetQueuedForDeletionSurvivesTheNestedLoop) {
    bool gone = false;
    ModalHandler handler;
    handler.SetBounds(300, 300, 20, 20);
    handler.victim = new Victim(&gone);
    handler.victimGone = &gone;
    app.GetWidgetManager()->AddChild(&handler);
    app.headless->InjectMessage(AppMessage::MouseDown(305, 305, MouseButton::Left));
    while (handler.victim && !handler.aliveAfterModalLoop && app.clock->NowMs() < 100000) app.UpdateAppStep(nullptr);
    // Once the nested loop has returned, the outer loop may delete the victim, so gone must be
    // true after this run.
    app.RunFor(50);
    app.GetWidgetManager()->RemoveChild(&handler);
    EXPECT_TRUE(handler.aliveAfterModalLoop);
    EXPECT_TRUE(gone);
}

TEST_F(MainLoop, NotifyFromASecondStartRestoresTheWindow) {
    SingleInstance second(app.productName);
    // Acquire must report AlreadyRunning, because the fixture's app already holds the instance.
    ASSERT_EQ(second.Acquire(), SingleInstance::Result::AlreadyRunning);
    // The notify waits for the loop's answer, so it is sent from beside it.
    std::atomic<bool> answered{false};
    std::thread start([&] { answered = second.Notify(0, 0); });
    // The main loop must keep running so it can answer the notify. The short real sleep gives the
    // sending thread time to run.
    while (!answered && app.clock->NowMs() < 100000) {
        app.RunFor(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(app.headless->GetRestoreCount(), 1);
}

// A second start of the same game, as from a desktop menu: it gives way to
// the running one, and says so in a window as well as on the terminal.
class SecondStart : public TestApp {
public:
    SecondStart() {
        onlyOneInstance = true;
        // A separate data folder keeps the second start's files apart from the running app's.
        dataFolder += "-second";
        SetAppDataFolder(dataFolder.string() + "/");
    }
};

TEST_F(MainLoop, ASecondStartSaysInAWindowThatTheGameRuns) {
    SecondStart second;
    std::atomic<int> exitCode{-1};
    std::thread start([&] {
        try {
            second.Init();
        } catch (const ExitCalled& exit) {
            // The exit code is recorded only if Init ends the start; -1 means it has not ended
            // yet.
            exitCode = exit.code;
        }
    });
    // The running game answers from its loop.
    while (exitCode < 0 && app.clock->NowMs() < 100000) {
        app.RunFor(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start.join();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(app.headless->GetRestoreCount(), 1);
    ASSERT_EQ(second.headless->GetMessageBoxes().size(), 1u);
    EXPECT_NE(second.headless->GetMessageBoxes()[0].find("is already running"), std::string::npos)
        << second.headless->GetMessageBoxes()[0];
}

}  // namespace
}  // namespace Qorlu
