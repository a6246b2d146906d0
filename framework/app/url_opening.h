// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A link handed to the desktop's browser, and how that went. The browser
// tells nothing back, so the window is watched instead: losing the focus
// means the browser came up (done); still holding it long after the link
// was handed over means it did not (failed). The loop's timer ticks are
// judged only after they have run without a gap for a while, so that a
// stalled loop (the browser starting up) is not taken for a long wait.
// Times are the loop's clock in milliseconds; main thread only.

#include <cstdint>
#include <string>

namespace Qorlu {

class UrlOpening {
public:
    enum class Outcome { Pending, Done, Failed };
    // What a tick or a lost focus decided; `url` and `shutdownAfter` are
    // those of the link it decided on.
    struct Verdict {
        Outcome outcome = Outcome::Pending;
        std::string url;
        bool shutdownAfter = false;
    };

    // Whether a link is being opened, and whether it is `link`.
    bool Pending() const { return !url.empty(); }
    bool IsOpening(const std::string& link) const { return Pending() && link == url; }
    // The browser was handed `link` at `nowMs`; `shutdownAfter`: the program
    // ends once the browser came up.
    void Begin(const std::string& link, uint64_t nowMs, bool shutdownAfter);
    // A tick of the loop's timer at `nowMs`, the window holding the focus
    // (`windowActive`) or not.
    Verdict Tick(uint64_t nowMs, bool windowActive);
    // The window lost the focus.
    Verdict WindowDeactivated();

private:
    Verdict End(Outcome outcome);

    std::string url;
    uint64_t openedMs = 0;
    uint64_t ticksSinceMs = 0;  // the start of the ticks' run without a gap
    uint64_t lastTickMs = 0;
    bool shutdownAfter = false;
};

}  // namespace Qorlu
