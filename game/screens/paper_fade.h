// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing of a "paper" dialog: it waits, fades its composed picture in, stays
// shown, and fades out again after a button. Counted in logical updates
// (0.01 s each) so that the stages end on exact updates, not on float sums.

namespace Qorlu {

class PaperFade {
public:
    enum class Stage { Waiting, Showing, Shown, Closing, Closed };
    // What an Advance crossed; the dialog plays its sounds and runs its
    // pending action on these.
    enum class Event { None, WaitOver, FadeInDone, FadeOutDone };

    static constexpr double kUpdateSeconds = 0.01;
    static constexpr double kFadeSeconds = 0.6;

    explicit PaperFade(double waitSeconds = kFadeSeconds, double fadeSeconds = kFadeSeconds);
    // Shown from the start and closed at once: for dialogs that simply appear.
    static PaperFade Instant();

    // One logical update of an active application.
    Event Advance();
    // Starts the fade-out (an instant one ends at once); only a fully shown
    // dialog can close (presses during the fade-in do nothing). False when
    // it did not start.
    bool StartClosing();

    Stage GetStage() const { return stage; }
    bool IsShown() const { return stage == Stage::Shown; }
    bool IsClosing() const { return stage == Stage::Closing || stage == Stage::Closed; }
    // Updates spent fully shown; the options dialog times its sample sound on it.
    int ShownUpdates() const { return stage == Stage::Shown ? ticks : 0; }
    // Alpha of the composed picture, 0..255.
    int Alpha() const;

private:
    Stage stage = Stage::Waiting;
    int ticks = 0;  // updates spent in the current stage
    int waitTicks;
    int fadeTicks;
    bool instant = false;
};

}  // namespace Qorlu
