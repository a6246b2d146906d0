// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog plays a sample of the sound volume while its slider
// moves, but at most once a second, and only once the dialog is shown.

namespace Qorlu {

class SampleThrottle {
public:
    static constexpr int kIntervalUpdates = 100;  // one second

    // The slider moved.
    void Request() { pending = true; }
    // One update; true when the sample is to play now.
    bool Advance(bool dialogShown);
    bool Pending() const { return pending; }

private:
    int elapsed = 0;  // updates since the last sample (or since shown)
    bool pending = false;
};

}  // namespace Qorlu
