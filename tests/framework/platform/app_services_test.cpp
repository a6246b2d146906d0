// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/app/command_line.h"
#include "framework/app/settings_store.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/widget_manager.h"
#include "tests/framework/platform/test_app.h"

namespace Qorlu {
namespace {

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { app.Init(); }
    TestApp app;
};

TEST_F(Dialogs, UnsizedDialogIsCentredHalfWideAtAFifthOfTheHeight) {
    Dialog* d = app.ShowDialog(7, true, L"Header", L"Some lines", L"", Dialog::BUTTONS_YES_NO);
    ASSERT_EQ(app.FindDialog(7), d);
    EXPECT_EQ(d->x, 200);
    EXPECT_EQ(d->y, 120);
    EXPECT_EQ(d->width, 400);
    EXPECT_GT(d->height, 0);
    EXPECT_EQ(app.GetWidgetManager()->baseModalWidget, d);
    EXPECT_EQ(app.GetDialogCount(), 1);
}

TEST_F(Dialogs, AnswersArriveAsButtonIdsOfTheApplication) {
    Dialog* d = app.ShowDialog(7, true, L"Header", L"Lines", L"", Dialog::BUTTONS_YES_NO);
    d->OnButtonPress(Dialog::ID_YES);
    d->OnButtonRelease(Dialog::ID_YES);
    d->OnButtonRelease(Dialog::ID_NO);
    d->OnButtonRelease(1002);  // not an answer button
    EXPECT_EQ(app.pressed, std::vector<int>{2007});
    EXPECT_EQ(app.released, (std::vector<int>{2007, 3007}));
}

TEST_F(Dialogs, ReusedIdClosesTheOldDialogAndUnknownIdsChangeNothing) {
    Dialog* first = app.ShowDialog(3, false, L"One", L"", L"", Dialog::BUTTONS_NONE);
    Dialog* second = app.ShowDialog(3, false, L"Two", L"", L"", Dialog::BUTTONS_NONE);
    EXPECT_EQ(app.FindDialog(3), second);
    EXPECT_EQ(app.GetDialogCount(), 1);
    EXPECT_FALSE(app.GetWidgetManager()->HasChild(first));
    EXPECT_EQ(first->result, 0);  // closed without an answer; deleted by the next pass

    EXPECT_FALSE(app.CloseDialog(99));
    EXPECT_EQ(app.GetDialogCount(), 1);
    EXPECT_TRUE(app.CloseDialog(3));
    EXPECT_EQ(app.FindDialog(3), nullptr);
    EXPECT_FALSE(app.CloseDialog(3));
}

TEST_F(Dialogs, ClosingAModalDialogEndsItsModality) {
    Dialog* under = app.ShowDialog(1, true, L"Under", L"", L"", Dialog::BUTTONS_NONE);
    app.ShowDialog(2, true, L"Over", L"", L"", Dialog::BUTTONS_NONE);
    app.CloseDialog(2);
    EXPECT_EQ(app.GetWidgetManager()->baseModalWidget, under);
    app.CloseDialog(1);
    EXPECT_EQ(app.GetWidgetManager()->baseModalWidget, nullptr);
}

TEST(AppCommandLine, KnownOptionsAndTheFatalErrorForOthers) {
    TestApp app;
    app.ParseCommandLine("-changedir=\"/opt/my games\" -recnum -playnum=3 -crash -demofile=rec.dmo");
    EXPECT_EQ(app.workingDir, "/opt/my games");
    EXPECT_TRUE(app.Demo().options.record);
    EXPECT_EQ(app.Demo().options.recordCount, 5);
    EXPECT_EQ(app.Demo().options.playNumber, 3);
    EXPECT_EQ(app.Demo().options.file, app.GetAppDataFolder() + "rec.dmo");

    try {
        app.ParseCommandLine("-play -plya");
        FAIL() << "an unknown option must end the program";
    } catch (const ExitCalled& exit) {
        EXPECT_EQ(exit.code, 2);
    }
    ASSERT_EQ(app.headless->GetMessageBoxes().size(), 1u);
    EXPECT_EQ(app.headless->GetMessageBoxes()[0], "FATAL ERROR: Invalid command line parameter: -plya");
}

// The game answers a mistyped option before the application exists, from
// the list of options the application takes: each of them must be one.
TEST(AppCommandLine, EveryOptionTheStartAcceptsIsTheApplications) {
    for (const char* option : {"-play", "-playnum", "-record", "-recnum", "-demofile", "-crash", "-screensaver",
                               "-changedir", "-bogus", "--help"}) {
        TestApp app;
        bool accepted = true;
        try {
            app.ParseCommandLine(std::string(option) + "=1");
        } catch (const ExitCalled&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, IsApplicationOption(option)) << option;
    }
}

// The widgets exchange narrow text in Windows-1251 with the application;
// the desktop's clipboard holds UTF-8.
TEST(AppClipboard, CyrillicCrossesBetweenTheDesktopAndTheWidgets) {
    struct Case {
        const char* what;
        std::string desktop;  // UTF-8
        std::string widgets;  // Windows-1251
    } cases[] = {
        {"Latin", "Ann", "Ann"},
        {"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xC8\xE2\xE0\xED"},
        {"yo", "\xD0\x81\xD1\x91", "\xA8\xB8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        app.headless->SetClipboardText(c.desktop);
        EXPECT_EQ(app.GetClipboard(), c.widgets);
        app.headless->SetClipboardText("");
        app.CopyToClipboard(c.widgets);
        EXPECT_EQ(app.headless->GetClipboardText(), c.desktop);
    }
    TestApp app;
    app.headless->SetClipboardText("\xE4\xB8\xAD");  // a CJK character has no place in the code page
    EXPECT_EQ(app.GetClipboard(), "?");
}

class AppSettings : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("qorlu-config-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string SettingsPath() const { return (folder / "QorluTest" / "settings.ini").string(); }

    // Runs a session to its clean end; returns the crash report's name it
    // kept while running, and the settings file as it stood then.
    std::string RunASession(std::string* settingsWhileRunning) const {
        TestApp app;
        app.registryKey = "QorluTest";
        app.Init();
        std::string report;
        EXPECT_TRUE(app.Settings().ReadString("CrashReport", &report));
        EXPECT_EQ(report.rfind(app.GetAppDataFolder() + "crash_report_", 0), 0u) << report;
        std::ifstream file(SettingsPath(), std::ios::binary);
        settingsWhileRunning->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return report;
    }

    // What a session that crashed leaves: its settings as while running, and its report.
    void LeaveACrash(const std::string& settingsWhileRunning, const std::string& report) const {
        std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << settingsWhileRunning;
        std::filesystem::create_directories(std::filesystem::path(report).parent_path());
        std::ofstream(report) << "Qorlu crashed: SIGSEGV\n";
    }

    std::filesystem::path folder;
};

TEST_F(AppSettings, SavedValuesComeBackAndACrashIsNoticed) {
    std::string whileRunning;
    {
        TestApp app;
        app.registryKey = "QorluTest";
        app.LoadSettings();
        EXPECT_TRUE(app.lastShutdownWasClean);
        app.Volumes().SetMusic(0.4);
        app.Volumes().SetSound(0.25);
        app.isWindowed = false;
        app.preferredX = 12;
        app.preferredY = 34;
        app.Cursors().EnablePictures(true);
        app.waitForVSync = true;
        app.Volumes().Mute(false);  // the user's mute is kept...
        app.Volumes().Mute(true);   // ...an automatic one is not
        app.SaveSettings();
    }
    {
        TestApp app;
        app.registryKey = "QorluTest";
        app.LoadSettings();
        EXPECT_DOUBLE_EQ(app.Volumes().Music(), 0.4);
        EXPECT_DOUBLE_EQ(app.Volumes().Sound(), 0.25);
        EXPECT_FALSE(app.isWindowed);
        EXPECT_EQ(app.preferredX, 12);
        EXPECT_EQ(app.preferredY, 34);
        EXPECT_TRUE(app.Cursors().PicturesEnabled());
        EXPECT_TRUE(app.waitForVSync);
        EXPECT_TRUE(app.Volumes().IsMuted());
        EXPECT_TRUE(app.lastShutdownWasClean);
        // Init marks the session open once it knows this start goes on (a
        // start refused for a running game must not mark it).
        app.Settings().WriteInt("InProgress", 1);
        std::ifstream file(SettingsPath(), std::ios::binary);
        whileRunning.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The process dies before it can save: the file stays as it was while running.
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << whileRunning;
    TestApp app;
    app.registryKey = "QorluTest";
    app.LoadSettings();
    EXPECT_FALSE(app.lastShutdownWasClean);
}

// A session that dies leaves its report's name in the settings; the next
// start names the report, and a start after a clean end says nothing.
TEST_F(AppSettings, TheStartAfterACrashSaysWhereTheReportIs) {
    std::string whileRunning;
    const std::string report = RunASession(&whileRunning);
    LeaveACrash(whileRunning, report);
    {
        TestApp app;
        app.registryKey = "QorluTest";
        app.Init();
        ASSERT_EQ(app.headless->GetMessageBoxes().size(), 1u);
        EXPECT_NE(app.headless->GetMessageBoxes()[0].find(report), std::string::npos)
            << app.headless->GetMessageBoxes()[0];
    }
    TestApp app;
    app.registryKey = "QorluTest";
    app.Init();
    EXPECT_TRUE(app.headless->GetMessageBoxes().empty()) << "the last session ended cleanly";
}

// The name of a report is kept only while a session may still write it: a
// clean end, also of the session that showed an earlier report, clears it.
TEST_F(AppSettings, ACleanEndLeavesNoCrashReportName) {
    std::string whileRunning;
    const std::string report = RunASession(&whileRunning);
    std::string left;
    {
        TestApp app;
        app.registryKey = "QorluTest";
        app.LoadSettings();
        EXPECT_FALSE(app.Settings().ReadString("CrashReport", &left)) << "a clean end keeps " << left;
    }
    // The next session crashes: its report is written, the settings stay as while running.
    LeaveACrash(whileRunning, report);
    {
        TestApp app;
        app.registryKey = "QorluTest";
        app.Init();
        ASSERT_EQ(app.headless->GetMessageBoxes().size(), 1u) << "the crashed session's report is shown";
    }
    TestApp app;
    app.registryKey = "QorluTest";
    app.LoadSettings();
    EXPECT_FALSE(app.Settings().ReadString("CrashReport", &left)) << "after the report was shown: " << left;
}

// Volumes are stored in percent: a step must come back as itself, however
// often it is saved and read again.
TEST_F(AppSettings, VolumeStepsSurviveRepeatedSaves) {
    TestApp app;
    app.registryKey = "QorluTest";
    app.LoadSettings();
    // 29, 57 and 58 are the steps whose hundredths fall just short in binary.
    for (int percent : {0, 1, 29, 50, 57, 58, 99, 100}) {
        app.Volumes().SetMusic(percent / 100.0);
        app.Volumes().SetSound((100 - percent) / 100.0);
        for (int run = 0; run < 2; ++run) {
            app.SaveSettings();
            app.LoadSettings();
        }
        EXPECT_DOUBLE_EQ(app.Volumes().Music(), percent / 100.0) << percent;
        EXPECT_DOUBLE_EQ(app.Volumes().Sound(), (100 - percent) / 100.0) << percent;
    }
}

TEST_F(AppSettings, DamagedFileKeepsTheDefaults) {
    const char* damaged[] = {
        "MusicVolume=int:4",                      // cut off inside the line
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage",  // not a settings file at all
        "MusicVolume=str:40\nSfxVolume=int:\n",   // wrong type, missing number
    };
    for (const char* text : damaged) {
        std::filesystem::create_directories(folder / "QorluTest");
        std::ofstream(SettingsPath(), std::ios::binary) << text;
        TestApp app;
        app.registryKey = "QorluTest";
        app.LoadSettings();
        EXPECT_DOUBLE_EQ(app.Volumes().Music(), 0.85) << text;
        EXPECT_DOUBLE_EQ(app.Volumes().Sound(), 0.85) << text;
        EXPECT_TRUE(app.lastShutdownWasClean) << text;
    }
}

TEST_F(AppSettings, OutOfRangeValuesAreBounded) {
    SettingsStore store(SettingsPath());
    store.WriteInt("MusicVolume", 100000);
    store.WriteInt("SfxVolume", -5);
    store.WriteInt("Muted", -3);
    ASSERT_TRUE(store.Save());
    TestApp app;
    app.registryKey = "QorluTest";
    app.LoadSettings();
    EXPECT_DOUBLE_EQ(app.Volumes().Music(), 1.0);
    EXPECT_DOUBLE_EQ(app.Volumes().Sound(), 0.0);
    EXPECT_FALSE(app.Volumes().IsMuted());
}

TEST_F(AppSettings, StringTableCanRedirectOrDisableTheKey) {
    TestApp app;
    app.registryKey = "QorluTest";
    app.SetString("RegistryKey", L"..");
    app.LoadSettings();
    EXPECT_FALSE(app.Settings().WriteInt("X", 1));  // a key leaving the config folder disables settings
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace Qorlu
