// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a recording needs to know of the program that runs on the framework:
// the framework records input and time by itself, the program names its
// data and its player files.

#include <string>
#include <vector>

namespace Qorlu {

class DemoHost {
public:
    virtual ~DemoHost() = default;
    // Tells one data pack from another: playback refuses a demo recorded on
    // other data. Called once per recording or playback, at start.
    virtual std::string DemoDataPackId() = 0;
    // The screen a run starts on; a demo that starts elsewhere is refused.
    virtual std::string DemoStartBoard() = 0;
    // The player files in the data folder (plain names) that a run reads;
    // copied into the demo so that playback needs nothing else.
    virtual std::vector<std::string> DemoPlayerFiles() = 0;
};

}  // namespace Qorlu
