/*
 * Checks the order in which Event calls its listeners and what happens when they subscribe or
 * leave, even in the middle of a raise. Each listener writes to a list of calls, which is compared
 * after every raise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Event.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;

// A plain function cannot capture the test's list, so the test must set this pointer before it
// raises the event.
std::vector<std::string>* staticCalls = nullptr;
void StaticListener(int value) { staticCalls->push_back("static " + std::to_string(value)); }

TEST(Event, ListenersRunInOrderTwiceWhenSubscribedTwiceAndLeaveOneAtATime) {
    std::vector<std::string> calls;
    staticCalls = &calls;
    Event<int> event;
    int a = 0;
    int b = 0;
    event.Subscribe(&a, [&calls](int v) { calls.push_back("a " + std::to_string(v)); });
    event.Subscribe(&StaticListener);
    event.Subscribe(&b, [&calls](int v) { calls.push_back("b " + std::to_string(v)); });
    event.Subscribe(&a, [&calls](int v) { calls.push_back("a again " + std::to_string(v)); });
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("a 1", "static 1", "b 1", "a again 1"));

    calls.clear();
    // Takes away the oldest subscription of this owner only, so the second one, "a again", stays.
    event.Unsubscribe(&a);
    event.Unsubscribe(&StaticListener);
    event.Unsubscribe(&StaticListener);  // nothing left to remove
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("b 2", "a again 2"));
    EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(Event, AListenerMayLeaveOrJoinDuringARaise) {
    Event<> event;
    std::vector<std::string> calls;
    int self = 0;
    int late = 0;
    event.Subscribe(&self, [&] {
        calls.push_back("self");
        // The lambda goes on using its captures after removing itself, so the event must keep the
        // callable alive until it returns.
        event.Unsubscribe(&self);
        event.Subscribe(&late, [&calls] { calls.push_back("late"); });
    });
    event.Subscribe(&late, [&calls] { calls.push_back("first late"); });
    event.Raise();
    // The listener that joined during the raise is not called until the next one.
    EXPECT_THAT(calls, ElementsAre("self", "first late"));
    calls.clear();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first late", "late"));
}

}  // namespace
}  // namespace tessera::test
