#pragma once
// The game as the simulator runs it: every logical update first carries out
// the script's actions that are due, then stops the run at its limit.

#include <string>
#include <vector>

#include "app/game_app.h"
#include "sim_script.h"

namespace Qorlu {

class HeadlessBackend;

class SimApp : public CGameApp {
public:
    SimApp(HeadlessBackend* backend, std::vector<SimAction> actions, long limitUpdates, unsigned seed);

    void UpdateFrame() override;

    // What the player sees: the last presented frame, else the screen image.
    bool WriteScreenshot(const std::string& path);
    bool WriteStateFile(const std::string& path);
    long GameTimeMs() const { return long(updateCount) * frameTime; }
    // Set when an action failed (a file could not be written).
    bool HadError() const { return failed; }

private:
    void Perform(const SimAction& action);

    HeadlessBackend* backend;
    std::vector<SimAction> actions;
    size_t next = 0;
    long limitUpdates;
    unsigned seed;
    bool failed = false;
};

}  // namespace Qorlu
