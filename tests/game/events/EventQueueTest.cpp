/*
 * Checks the order in which listeners for the end of a level are notified, and how their list
 * copes with changes and exceptions in the middle of a notification. The listeners append their
 * letters to one shared string, which Notify takes and empties, so each expected string covers a
 * single notification.
 */
#include "game/events/EventQueue.h"
#include "support/EngineTest.h"

namespace Sylva {
namespace {

struct Listener final : ILevelEndListener {
    Listener(char name, std::string& heard) : name(name), heard(heard) { EventQueue::LevelEndListeners().Add(this); }

    void OnLevelEnded(int) override {
        heard += name;
        // Cleared before it runs, so the action happens once even if it throws.
        if (Then) std::exchange(Then, nullptr)();
    }

    char name;
    std::string& heard;
    std::function<void()> Then;
};

class EventHub : public EngineTest {
protected:
    std::string Notify() {
        EventQueue::NotifyOnLevelEnded(1);
        return std::exchange(heard, {});
    }

    ListenerList<ILevelEndListener>& listeners = EventQueue::LevelEndListeners();
    std::string heard;
    Listener a{'a', heard}, b{'b', heard}, c{'c', heard};
};

TEST_F(EventHub, TheNewestHearsFirstAndNobodyTwice) {
    listeners.Add(&a);
    EXPECT_EQ(Notify(), "cba");
    listeners.Remove(&a);
    EXPECT_EQ(Notify(), "cb");
    listeners.Add(&a);
    EXPECT_EQ(Notify(), "acb");
    EXPECT_EQ(AllocationsDuring([] { EventQueue::NotifyOnLevelEnded(1); }), 0u);
}

TEST_F(EventHub, ChangesDuringANotificationSkipOnlyThoseRemovedOrAdded) {
    std::optional<Listener> d;
    // c hears first, so b is gone before its turn and d joins too late for this round: "ca" now,
    // "da" next time.
    c.Then = [&] {
        listeners.Remove(&c);
        listeners.Remove(&b);
        d.emplace('d', heard);
    };
    EXPECT_EQ(Notify(), "ca");
    EXPECT_EQ(Notify(), "da");
}

TEST_F(EventHub, AListenerThatDiesOrThrowsDoesNotStopTheOthers) {
    std::make_unique<Listener>('d', heard).reset();
    b.Then = [] { throw std::runtime_error("ouch"); };
    EXPECT_EQ(Notify(), "cba");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ouch"));
}

} // namespace
} // namespace Sylva
