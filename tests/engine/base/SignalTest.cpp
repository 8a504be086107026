/*
 * Checks who a signal calls, in what order, and what happens when listeners join, leave or die
 * while it is being raised. Listeners are components on objects in a world, and what they hear is
 * appended to one shared list as name plus value, so comparing that list checks both order and
 * content. The fixture empties the list before each test. Plain objects and free functions are
 * covered separately with a signal of their own.
 */
#include "engine/base/Signal.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::string> heard;

struct Listener : Component {
    std::string name;
    Signal<int>* signal = nullptr;
    void hear(int value) { heard.push_back(name + std::to_string(value)); }
    void hearAndLeave(int value) {
        hear(value);
        // Unsubscribes while the signal is still calling its listeners, which must not make the
        // raise skip the next one.
        signal->remove(this, &Listener::hearAndLeave);
    }
    void hearAndAddAnother(int value) {
        hear(value);
        // The new listener sits on the same object as this one and is subscribed in the middle of
        // a raise.
        Listener* other = object().addComponent<Listener>();
        other->name = "late";
        signal->add(other, &Listener::hear);
    }
};

struct Plain {
    int total = 0;
    void add(int v) { total += v; }
};

class Signals : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    Listener* make(const std::string& name) {
        Listener* l = Object::create(name)->addComponent<Listener>();
        l->name = name;
        l->signal = &signal;
        return l;
    }
    // Declared before the signal, so the world is destroyed after it.
    World world;
    Signal<int> signal;
};

TEST_F(Signals, CallInSubscriptionOrderAndRemoveByOwnerAndMethod) {
    Listener* a = make("a");
    Listener* b = make("b");
    signal.add(a, &Listener::hear);
    signal.add(b, &Listener::hear);
    signal.raise(1);
    // Owner and method together name the subscription, so b's subscription to the same method
    // stays.
    signal.remove(a, &Listener::hear);
    signal.raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(Signals, ARaiseWalksTheListAsItWasWhenItBegan) {
    Listener* a = make("a");
    Listener* b = make("b");
    signal.add(a, &Listener::hearAndLeave);
    signal.add(b, &Listener::hearAndAddAnother);
    signal.raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"})) << "the late listener waits for the next raise";
    signal.raise(2);
    // The first late listener hears raise 2; the one added during raise 2 waits again.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2", "late2"}));
}

TEST_F(Signals, SkipDestroyedOwners) {
    Listener* a = make("a");
    Listener* b = make("b");
    signal.add(a, &Listener::hear);
    signal.add(b, &Listener::hear);
    destroy(&a->object());
    // Stepping the world once after destroy() puts the raise in a later frame than the
    // destruction.
    world.step(0.016f, false);
    signal.raise(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"b3"}));
}

// The world is not stepped between destroy() and the victim's turn, so the signal must notice an
// owner that was destroyed moments ago. The killer has to be added first, since listeners are
// called in subscription order.
TEST_F(Signals, AListenerDestroyedEarlierInTheSameRaiseIsNotCalled) {
    struct Killer : Component {
        Ref<Object> victim;
        void hear(int) { destroy(victim.get()); }
    };
    Killer* killer = Object::create("killer")->addComponent<Killer>();
    Listener* victim = make("victim");
    killer->victim = &victim->object();
    signal.add(killer, &Killer::hear);
    signal.add(victim, &Listener::hear);
    signal.raise(1);
    EXPECT_TRUE(heard.empty()) << "destroyed this frame, so no longer listening";
}

TEST_F(Signals, PlainOwnersAndFreeFunctions) {
    Plain plain;
    // Static, so that the lambda below can reach it without a capture.
    static int freeCalls = 0;
    Signal<int> s;
    s.add(&plain, &Plain::add);
    // The plus sign turns the lambda into an ordinary function pointer. That works only for a
    // lambda with no captures.
    s.add(+[](int) { ++freeCalls; });
    s.raise(4);
    s.remove(&plain, &Plain::add);
    s.raise(4);
    // Only the first raise reaches `plain`, while the free function hears both and keeps the
    // signal from being empty.
    EXPECT_EQ(plain.total, 4);
    EXPECT_EQ(freeCalls, 2);
    EXPECT_FALSE(s.empty());
}

} // namespace
