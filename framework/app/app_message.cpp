// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/app_message.h"

#include <algorithm>

namespace Qorlu {

// The refusals are checked in order. A waiting Close blocks every message, even another Close. A
// Timer is dropped only when the last queued message is a Timer. A DisplayChange is dropped while
// any other waits.
bool DeferredMessageQueue::Push(const AppMessage& message) {
    auto waiting = [this](AppMessageKind kind) {
        return std::any_of(messages.begin(), messages.end(), [kind](const AppMessage& m) { return m.kind == kind; });
    };
    if (waiting(AppMessageKind::Close)) return false;
    if (message.kind == AppMessageKind::Timer && !messages.empty() && messages.back().kind == AppMessageKind::Timer)
        return false;
    if (message.kind == AppMessageKind::DisplayChange && waiting(AppMessageKind::DisplayChange)) return false;
    messages.push_back(message);
    return true;
}

// Returns the oldest message first; out is left untouched when the queue is empty.
bool DeferredMessageQueue::Pop(AppMessage& out) {
    if (messages.empty()) return false;
    out = messages.front();
    messages.pop_front();
    return true;
}

}  // namespace Qorlu
