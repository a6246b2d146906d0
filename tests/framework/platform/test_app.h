// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An application on the headless backend and a fake clock, as the loop tests use it.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/app/app_base.h"
#include "framework/app/clock.h"
#include "framework/platform/headless_backend.h"

namespace Qorlu {

struct ExitCalled {
    int code;
};

class TestApp : public AppBase {
public:
    TestApp() {
        auto fake = std::make_unique<FakeClock>();
        clock = fake.get();
        auto backend = std::make_unique<HeadlessBackend>(std::move(fake));
        headless = backend.get();
        SetPlatform(std::move(backend));
        productName = "QorluTest-" + std::to_string(getpid());
        width = 800;
        height = 600;
        onlyOneInstance = false;
        autoStartLoadingThread = false;
        noSound = true;
        dataFolder = std::filesystem::temp_directory_path() / ("qorlu-app-" + std::to_string(getpid()));
        SetAppDataFolder(dataFolder.string() + "/");
        ParseCommandLine(std::string());  // not the test runner's own arguments
        workingDir.clear();
    }
    ~TestApp() override { std::filesystem::remove_all(dataFolder); }

    bool DrawFrame() override {
        updatesAtDraw.push_back(updateCount);
        return AppBase::DrawFrame();
    }
    // As the backend's pump calls it when the window lost its picture.
    using AppBase::OnRepaintRequest;
    void OnButtonPress(int id) override { pressed.push_back(id); }
    void OnButtonRelease(int id) override { released.push_back(id); }
    [[noreturn]] void ExitProcess(int code) override { throw ExitCalled{code}; }

    // Steps the loop until the fake clock has moved on by `ms`.
    void RunFor(uint64_t ms) {
        uint64_t end = clock->NowMs() + ms;
        while (clock->NowMs() < end) UpdateAppStep(nullptr);
    }
    // Updates run between consecutive draws, from draw number `from` on.
    std::vector<int> BatchesSince(size_t from) const {
        std::vector<int> batches;
        for (size_t i = from + 1; i < updatesAtDraw.size(); ++i)
            batches.push_back(updatesAtDraw[i] - updatesAtDraw[i - 1]);
        return batches;
    }

    FakeClock* clock = nullptr;
    HeadlessBackend* headless = nullptr;
    std::vector<int> updatesAtDraw;
    std::vector<int> pressed;
    std::vector<int> released;
    std::filesystem::path dataFolder;
};

}  // namespace Qorlu
