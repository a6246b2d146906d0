// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's side of demo recording: which data pack it runs on, the screen
// it starts on and the player files a run reads.

#include <string>
#include <vector>

#include "framework/app/demo_host.h"

namespace Qorlu {

// The language a recording ran in, written beside the player files when
// the recording starts so that it travels in the demo: the texts' lengths
// set how long a dialog page takes to type, so playback speaks it too.
inline constexpr const char* kDemoLanguageName = "demo_language.txt";

class GameDemoHost : public DemoHost {
public:
    std::string DemoDataPackId() override;
    std::string DemoStartBoard() override;
    std::vector<std::string> DemoPlayerFiles() override;
};

// A digest of the pack the game reads, relative to the working folder: the
// archive and every file below the folders that are read loose (data,
// fonts). Two packs with the same digest play a demo the same way.
std::string DataPackDigest(const std::vector<std::string>& files, const std::vector<std::string>& folders);

}  // namespace Qorlu
