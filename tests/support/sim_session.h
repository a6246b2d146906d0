// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scenario tests run the simulator binary on the build folder's data pack:
// each run gets its own home folder (settings and profiles) in a scratch
// folder that the fixture removes again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/game_ids.h"
#include "tests/support/json_value.h"

namespace Qorlu::Testing {

namespace fs = std::filesystem;

inline std::string ReadTextFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces every "{dir}" with the scratch folder and "{name}" with the run's name.
inline std::string FillScript(std::string text, const fs::path& dir, const std::string& name) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir.string());
    for (size_t at; (at = text.find("{name}")) != std::string::npos;) text.replace(at, 6, name);
    return text;
}

// Script clicks every half second where no brick lies: they read a level's
// dialogs page by page, as a player would, and leave the field alone.
inline std::string ReadDialogClicks(long fromMs, long toMs) {
    std::string script;
    for (long t = fromMs; t <= toMs; t += 500) script += "at " + std::to_string(t) + " click 790 590\n";
    return script;
}

// The level object of a state file (null when the board is no level); of a
// temporary state a copy, so the result never points into a freed document.
inline const JsonValue& LevelOf(const JsonValue& state) { return state["board"]["level"]; }
inline JsonValue LevelOf(JsonValue&& state) { return state["board"]["level"]; }

// The state file lists the open dialogs by the game's own ids.
using Qorlu::kDialogLose;
using Qorlu::kDialogLoseBoss;
using Qorlu::kDialogWin;
using Qorlu::kDialogWinBoss;

inline bool DialogOpen(const JsonValue& state, long id) {
    for (const JsonValue& open : state["dialogs"].Items())
        if (open.Int() == id) return true;
    return false;
}

// Player names as profiles.names keeps them, one a line in UTF-16LE (the
// names here are ASCII).
inline std::string Utf16Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        for (char c : line + "\n") out += std::string{c, '\0'};
    return out;
}

class SimSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(QORLU_BUILD_DIR) / "main.pak")) GTEST_SKIP() << "no data pack in " << QORLU_BUILD_DIR;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("qorlu-sim-" + std::string(test->test_suite_name()) + "-" + test->name() +
                                           "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty() && !::testing::Test::HasFailure()) fs::remove_all(dir);
    }

    // Runs the simulator with `script` (placeholders filled) in the home
    // folder `home` (default: one per run name); returns its exit status.
    // Output goes to Output(name).
    int Run(const std::string& name, const std::string& script, const std::string& extra = {},
            const std::string& home = {}) {
        const fs::path scriptPath = dir / (name + ".txt");
        std::ofstream(scriptPath) << FillScript(script, dir, name);
        const fs::path homePath = dir / ((home.empty() ? name : home) + "-home");
        const std::string command = std::string(QORLU_SIM_TOOL) + " --seed " + std::to_string(seed) + " --data " +
                                    QORLU_BUILD_DIR + " --home " + homePath.string() + " --script " +
                                    scriptPath.string() + " " + extra + " > " + (dir / (name + ".out")).string() +
                                    " 2>&1";
        return std::system(command.c_str());
    }

    // The run `run` starts with one player, Tess, who has won level 1 of the
    // campaign (so the map comes without the start story).
    void PresetPlayerPastLevel1(const std::string& run) const {
        const fs::path files = Home(run) / "data" / "Qorlu";
        fs::create_directories(files);
        std::ofstream(files / "profiles.xml")
            << "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>\n"
               "<root active_user_name=\"Tess\">\n"
               "    <user time_to_boss=\"0\" level=\"2\" difficult=\"1\">\n"
               "        <medals><level_1 level_scores=\"100\" medal_0=\"level_complete_flag\" /></medals>\n"
               "    </user>\n"
               "</root>\n";
        std::ofstream(files / "profiles.names", std::ios::binary) << Utf16Lines({"Tess", "Tess"});
    }

    // Turns the developer keys (F1 wins a level at once) on for the profile
    // `player` in the home folder of the run `home`, as a developer's own
    // settings would.
    void AllowDeveloperKeys(const std::string& home, const std::string& player) const {
        const fs::path config = Home(home) / "config" / "Qorlu";
        fs::create_directories(config);
        std::ofstream(config / "settings.ini") << "DeveloperName=str:" << player << "\n";
    }

    std::string Output(const std::string& name) const { return ReadTextFile(dir / (name + ".out")); }
    // A state file the script wrote as "{dir}/<file>".
    JsonValue State(const std::string& file) const { return JsonValue::Parse(ReadTextFile(dir / file)); }
    fs::path Home(const std::string& name) const { return dir / (name + "-home"); }

    fs::path dir;
    unsigned seed = 7;
};

}  // namespace Qorlu::Testing
