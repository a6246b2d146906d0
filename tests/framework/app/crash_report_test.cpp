// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/crash_report.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "framework/app/demo_file.h"
#include "framework/app/demo_session.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// Reads at most 1 MiB and gives an empty string when the read fails, so a missing file fails the
// checks below instead of stopping the test.
std::string Read(const fs::path& path) { return ReadDemoFileBytes(path.string(), 1u << 20).value_or(""); }

// The handler runs in a child that really dies of the signal; what it left
// is read afterwards.
TEST(CrashReport, AFatalSignalLeavesAReportAndAClosedDemo) {
    // The process id in the folder name keeps concurrent runs of this test from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("qorlu-crash-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path report = dir / "crash_report.txt";
    const fs::path demo = dir / "crash.qdemo";

    // EXPECT_EXIT runs the block in a child process. The parent checks that the child died of
    // SIGSEGV and that its error output contains the given text. The click at update 310 is only
    // recorded, so the handler itself must write it to the demo.
    EXPECT_EXIT(
        {
            DemoHeader header;
            header.seed = 4242;
            DemoRecorder recorder(header);
            recorder.Open(demo.string(), nullptr);
            DemoEvent click;
            click.kind = DemoEventKind::Message;
            click.update = 310;
            click.message = AppMessage::MouseDown(12, 34, MouseButton::Left);
            recorder.Record(click);  // pending, never flushed

            CrashReport::Install(report.string(), "9.9");
            CrashReport::SetSeed(4242);
            CrashReport::SetScreen("data/levels/level_23.xml");
            CrashReport::NoteInput(305, "key down 49");
            CrashReport::NoteInput(310, "left button down at 12,34");
            CrashReport::SetUpdate(311);
            CrashReport::SetRecorder(&recorder);
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "a report was written to");

    // The report is read in the parent, after the child has died, so everything checked here was
    // written by the handler.
    const std::string text = Read(report);
    for (const char* part : {"SIGSEGV", "Version: 9.9", "Seed: 4242", "Screen: data/levels/level_23.xml", "Update: 311",
                             "update 305: key down 49", "update 310: left button down at 12,34", "Backtrace:"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    // The two noted inputs must appear in the order they were noted, 305 before 310.
    EXPECT_LT(text.find("update 305"), text.find("update 310")) << "oldest input first";

    // The demo must hold the header with seed 4242, then the pending click at update 310, then an
    // End event. The End carries 311, the update last given to SetUpdate, not the click's 310.
    DemoReader reader(Read(demo));
    DemoHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok);
    EXPECT_EQ(header.seed, 4242u);
    DemoEvent event;
    ASSERT_TRUE(reader.Next(&event));
    EXPECT_EQ(event.update, 310u);
    ASSERT_TRUE(reader.Next(&event));
    EXPECT_EQ(event.kind, DemoEventKind::End);
    EXPECT_EQ(event.update, 311u);
    // The folder is removed only when no ASSERT above has returned early.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Qorlu
