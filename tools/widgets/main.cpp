// SPDX-License-Identifier: GPL-3.0-or-later
// qorlu-widgets: a window showing every standard control of the framework.
//
//   qorlu-widgets [--screenshot OUT.png [--frames N]] [--run-seconds S] [--demo] [--no-sound]
//
// --screenshot writes the game screen after N logical updates (100 a second)
// and quits; --run-seconds quits after S seconds (for measuring idle load);
// --demo plays a scripted tour of the controls.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "demo_script.h"
#include "framework/app/app_base.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "framework/platform/sdl_backend.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/widget_manager.h"
#include "sample_board.h"
#include "sample_media.h"

namespace Qorlu {
namespace {

struct Options {
    std::string screenshotPath;
    int screenshotFrames = 50;
    int runSeconds = 0;
    bool noSound = false;
    bool demo = false;
};

// Fills options from argv and returns false on any unknown flag, or on a flag that needs a value
// but comes last with nothing after it. std::atoi yields 0 for text that is not a number, so
// "--frames abc" fails the final check while "--run-seconds abc" just leaves the time limit off.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--screenshot" && hasValue) {
            options.screenshotPath = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            options.screenshotFrames = std::atoi(argv[++i]);
        } else if (arg == "--run-seconds" && hasValue) {
            options.runSeconds = std::atoi(argv[++i]);
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--no-sound") {
            options.noSound = true;
        } else {
            return false;
        }
    }
    return options.screenshotFrames > 0 && options.runSeconds >= 0;
}

// A private folder for the generated beep, removed on exit.
class TempFolder {
public:
    // mkdtemp replaces the X's in place and creates the folder. If it fails, path stays empty and
    // the app runs without the beep.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorlu-widgets-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

class WidgetsSampleApp : public AppBase {
public:
    WidgetsSampleApp(const Options& opts, std::string soundFolder) : options(opts), beepFolder(std::move(soundFolder)) {
        productName = "QorluWidgets";
        title = L"Qorlu widgets";
        width = 800;
        height = 600;
        onlyOneInstance = false;
        autoStartLoadingThread = false;
        noSound = opts.noSound;
        if (opts.demo) script = DemoScript();
    }

    // The manager holds only a raw pointer, so the board is detached here, before the member
    // unique_ptr deletes it after this body.
    ~WidgetsSampleApp() override {
        if (board) GetWidgetManager()->RemoveChild(board.get());
    }

    void OnInitDone() override {
        if (!beepFolder.empty() && WriteBeepWav(beepFolder + "/beep.wav", 880, 160))
            GetSoundManager()->LoadSound(SampleBoard::kBeepSoundId, beepFolder + "/beep");
        board = std::make_unique<SampleBoard>(this);
        GetWidgetManager()->AddChild(board.get());
    }

    // Scripted messages go through OnWindowMessage like real input. Every entry whose update has
    // been reached is posted, so several may share one update. The loop stops at the first later
    // entry, so the script must be sorted by update.
    void UpdateFrame() override {
        AppBase::UpdateFrame();
        while (nextInput < script.size() && script[nextInput].update <= updateCount)
            OnWindowMessage(script[nextInput++].message);
        if (!options.screenshotPath.empty() && updateCount == options.screenshotFrames) TakeScreenshot();
        // The limit counts 100 updates a second: --run-seconds 3 quits at update 300.
        if (options.runSeconds > 0 && updateCount >= options.runSeconds * 100) Shutdown();
    }

    // Dialog answers arrive as button ids offset by the dialog's id.
    void OnButtonRelease(int id) override {
        // Both answers close the same dialog; only the status text differs.
        if (id == SampleBoard::kDialogId + kDialogYesOffset || id == SampleBoard::kDialogId + kDialogNoOffset) {
            CloseDialog(SampleBoard::kDialogId);
            board->SetStatus(id == SampleBoard::kDialogId + kDialogYesOffset ? L"Dialog answered OK."
                                                                             : L"Dialog cancelled.");
        }
    }

    bool screenshotFailed = false;

private:
    // Shuts down whether or not the PNG was written, and records a failure for main's exit code.
    void TakeScreenshot() {
        MemoryImage* screen = GetScreenImage();
        if (!screen || !WritePng(options.screenshotPath, *screen)) {
            std::fprintf(stderr, "Cannot write the screenshot %s\n", options.screenshotPath.c_str());
            screenshotFailed = true;
        }
        Shutdown();
    }

    Options options;
    std::string beepFolder;
    std::unique_ptr<SampleBoard> board;
    std::vector<ScriptedInput> script;
    size_t nextInput = 0;
};

}  // namespace
}  // namespace Qorlu

int main(int argc, char** argv) {
    Qorlu::Options options;
    if (!Qorlu::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--screenshot OUT.png [--frames N]] [--run-seconds S] [--demo] [--no-sound]\n",
                     argv[0]);
        return 2;
    }
    // Declared before the app, so the folder outlives it. The same folder holds the beep and the
    // app's data.
    Qorlu::TempFolder temp;
    auto app = std::make_unique<Qorlu::WidgetsSampleApp>(options, temp.path);
    app->SetPlatform(std::make_unique<Qorlu::SdlBackend>());
    app->SetAppDataFolder(temp.path);
    app->ParseCommandLine(std::string());  // the options above are the sample's own
    app->Init();
    app->Start();
    // Read before reset destroys the app. Exit codes are 0 on success, 1 when the screenshot
    // failed and 2 for bad arguments.
    const bool failed = app->screenshotFailed;
    app.reset();
    return failed ? 1 : 0;
}
