/*
 * Checks how events call their subscribers, with each handler writing to a shared list so that
 * order and count can be read off. It covers raising from inside a handler, subscribing twice and
 * receivers destroyed during a call.
 */
#include "engine/base/Event.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// Being Tracked lets an event notice when the listener is destroyed. The list is held by pointer
// and must outlive it.
struct Listener final : Tracked {
    std::vector<std::string>* heard;
    std::string name;
    Listener(std::vector<std::string>& heard, std::string name) : heard(&heard), name(std::move(name)) {}
    void Hear(int value) { heard->push_back(name + std::to_string(value)); }
    void Ping() { heard->push_back(name); }
};

TEST(EventTest, CallsInOrderOverASnapshotAndMayBeRaisedAgainFromAHandler) {
    std::vector<std::string> heard;
    Event<int> event;
    Listener a(heard, "a"), b(heard, "b"), late(heard, "late");
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, [&](int value) {
        heard.push_back("b" + std::to_string(value));
        // Added during the call: heard from the next one on.
        event.Subscribe(&late, &Listener::Hear);
        if (value == 1) event.Raise(2);
    });
    event.Raise(1);
    // The inner raise finishes before the outer one goes on. Its snapshot already holds the late
    // listener, the outer one's does not, so "late1" is missing.
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "a2", "b2", "late2"));
}

TEST(EventTest, SubscribingAgainMovesToTheEndAndNamingItRemovesIt) {
    std::vector<std::string> heard;
    Event<int> event;
    Listener a(heard, "a"), b(heard, "b");
    event.Subscribe(&a, &Listener::Hear);
    // A handler may leave out the event's argument.
    event.Subscribe(&b, &Listener::Ping);
    event.Subscribe(&a, &Listener::Hear);
    event.Raise(7);
    EXPECT_THAT(heard, ElementsAre("b", "a7"));

    heard.clear();
    event.Unsubscribe(&a, &Listener::Hear);
    event.Raise(7);
    EXPECT_THAT(heard, ElementsAre("b"));

    heard.clear();
    event.Subscribe(&a, [&] { heard.push_back("lambda"); });
    // A lambda has no name to unsubscribe by, so it goes with everything else of its receiver.
    event.UnsubscribeAll(&a);
    event.Raise(7);
    EXPECT_THAT(heard, ElementsAre("b"));
}

TEST(EventTest, ADestroyedReceiverIsNeverCalledAndLeavesNothingBehind) {
    std::vector<std::string> heard;
    Event<> event;
    const std::size_t before = EventBase::TotalSubscriptions();
    auto doomed = std::make_unique<Listener>(heard, "doomed");
    Listener kept(heard, "kept");
    // This handler runs first and destroys the next receiver, which the running call has yet to
    // reach.
    event.Subscribe(&kept, [&] { doomed.reset(); });
    event.Subscribe(doomed.get(), &Listener::Ping);
    event.Raise();
    EXPECT_TRUE(heard.empty()) << "destroyed by an earlier handler of the same call";
    // Once this subscription is gone too, the total must be back at its start. A leftover entry of
    // the destroyed listener would keep it higher.
    event.UnsubscribeAll(&kept);
    event.Raise();
    EXPECT_EQ(EventBase::TotalSubscriptions(), before);
}

}  // namespace
