// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/app_message.h"

#include <gtest/gtest.h>

#include <vector>

namespace Qorlu {
namespace {

using K = AppMessageKind;

// Each row names a rule, gives the messages pushed into a new queue in order, and gives the kinds
// that a full drain must return.
struct QueueCase {
    const char* what;
    std::vector<AppMessage> pushed;
    std::vector<K> queued;
};

// The rows show that a Timer is refused only when another Timer is right before it, since one is
// accepted again after a KeyDown. A second DisplayChange is refused wherever the first still
// waits. Nothing, not even another Close, is accepted after a Close. Mouse and character input are
// kept one by one, even when identical.
TEST(DeferredMessageQueue, RefusesFloodsAndAnythingAfterClose) {
    const QueueCase cases[] = {
        {"timer right behind a timer",
         {AppMessage::Timer(), AppMessage::Timer(), AppMessage::KeyDown(65), AppMessage::Timer()},
         {K::Timer, K::KeyDown, K::Timer}},
        {"second display change anywhere in the queue",
         {AppMessage::DisplayChange(), AppMessage::KeyDown(65), AppMessage::DisplayChange()},
         {K::DisplayChange, K::KeyDown}},
        {"nothing behind a close, not even a close",
         {AppMessage::MouseMove(1, 1), AppMessage::Close(), AppMessage::KeyDown(65), AppMessage::Close(),
          AppMessage::Timer()},
         {K::MouseMove, K::Close}},
        {"input is never merged",
         {AppMessage::MouseMove(1, 1), AppMessage::MouseMove(2, 2), AppMessage::Char('a'), AppMessage::Char('a')},
         {K::MouseMove, K::MouseMove, K::Char, K::Char}},
    };
    // Each row gets its own queue, so a waiting Close or DisplayChange from one row cannot refuse
    // the pushes of the next.
    for (const QueueCase& c : cases) {
        DeferredMessageQueue queue;
        for (const AppMessage& m : c.pushed) queue.Push(m);
        std::vector<K> got;
        AppMessage m;
        while (queue.Pop(m)) got.push_back(m.kind);
        // The row's description is streamed so that a failure shows which rule broke.
        EXPECT_EQ(got, c.queued) << c.what;
    }
}

// A refusal lasts only while the earlier message is still queued. Popping the DisplayChange lets a
// new one in, and once the Close has been popped, a Timer is accepted again.
TEST(DeferredMessageQueue, AcceptsAgainOnceTheWaitingOneIsHandled) {
    DeferredMessageQueue queue;
    EXPECT_TRUE(queue.Push(AppMessage::DisplayChange()));
    AppMessage m;
    ASSERT_TRUE(queue.Pop(m));
    EXPECT_TRUE(queue.Push(AppMessage::DisplayChange()));
    EXPECT_TRUE(queue.Push(AppMessage::Close()));
    ASSERT_TRUE(queue.Pop(m));
    ASSERT_TRUE(queue.Pop(m));
    EXPECT_TRUE(queue.Push(AppMessage::Timer()));
}

}  // namespace
}  // namespace Qorlu
